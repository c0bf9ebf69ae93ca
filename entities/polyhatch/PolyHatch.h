#pragma once

// CKxPolyHatch: a fill bounded by closed polylines. Each boundary is an
// ordinary polyline held by the hatch (no owner list, no handle of its own)
// together with its combine value; the hatch carries the fill group of closed
// entities and answers its geometry by walking the boundaries. Object-type
// code 20.
//
// A boundary and its combine value are one entry, so no boundary is ever
// without its value. While it belongs to the hatch a boundary has fill word
// 0, the hatch's layer name and document and, where the hatch sets them, its
// extrusion and the closed flag.

#include <cstddef>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/PlineVertex.h"
#include "core/object/ObjectRef.h"
#include "core/storage/StorageAllocator.h"
#include "entities/common/KindFigure.h"
#include "entities/common/fill/FillMembers.h"
#include "entities/polyline/PolyLine.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"
#include "typelib/generated/polyhatch.h"

class CKxArchive;
class CUndo;

KX_KIND_HAS_OPERATIONS(CKxPolyHatch);

class CKxPolyHatch : public KxKindFigure<CKxPolyHatch>, public KxFillMembers {
  KX_ENTITY_KIND(CKxPolyHatch, kxTypePolyHatch, kxPolyhatch, KxPolyHatchValues);

 public:
  // The combine value that leaves the boundary's area out of the hatched region.
  static constexpr LONG kCombineExclude = 16;

  // No boundaries, no fill, in no document.
  CKxPolyHatch();
  ~CKxPolyHatch() override;

  // --- records ------------------------------------------------------------------
  // SerializeNative: after the common part: the boundary count (32-bit), per
  // boundary its vertex list (as the polyline's records carry it: long lists in
  // 5.1 only) and its combine value (i32), then the fill group, whose pattern
  // part starts at 3.7. A read count is held against the bytes left; a read
  // replaces the boundaries only when all of them came back, closed and on the
  // hatch's extrusion.
  // SerializeInternet: the same boundaries by the internet rule, read back
  // closed and on the hatch's extrusion as well, then the internet fill group.
  // SaveUndo: the common part, then (modes from 2) the fill's undo part, the
  // boundary count, per boundary a 32-bit vertex count, the vertices as raw
  // doubles and the combine value. A read takes the boundaries only when all of
  // them came back.
  KX_FIGURE_RECORD_OVERRIDES;

  // --- the figure contract ------------------------------------------------------
  // Uniform: the figure's. Otherwise the hatch explodes (kept) and each part
  // is copied transformed.
  BOOL CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second) override;
  // IsInsideClip: true without clips in force, else whether any boundary
  // survives them.
  // GetExtents: the boundaries' boxes, widened in z by the thickness.
  // GetArea: the hatched area in the object plane, never negative: a boundary
  // lying inside an odd number of the others is a hole and its area is taken
  // off.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // While every live boundary does.
  CKxFigure* Clone() override;
  void Update() override;
  // While the hatch or a live boundary keeps a cache record.
  bool NeedsUpdate() const override;
  void SetExtrusionVector(const VARIANT& point) override;
  void SetDocument(KxDocumentInterface* document) override;
  // Closed copies of the boundaries (fill word 0, the hatch's common
  // properties), then the fill's lines, each to the owner list (with
  // addToOwner) and to target; unless keep the hatch is erased. Nothing
  // without a document.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;
  LONG AddBlocks(CKxObList* target) override { return Fill().AddBlocks(target); }
  LONG AddLayers(CKxObList* target) override;

  // --- KxEntityOperations -------------------------------------------------------
  // IntersectWith: nothing for a figure of another extrusion; else every
  // boundary's crossings.
  // Break: a hatch does not break.
  KX_ENTITY_OPERATIONS;
  // The solid fill swept along the thickness with a wall along every live
  // boundary; null for a hatch whose fill gives no pieces.
  CKxFigure* GetPolyFace(int curveResolution) override;

  // --- boundaries -----------------------------------------------------------------
  // Live boundaries (not erased) in order, and their combine values.
  std::vector<CKxPolyLine*> GetBoundaries() const;
  std::vector<LONG> GetCombineList() const;
  std::size_t GetBoundaryCount() const;
  // The live boundary at index; null outside the list.
  CKxPolyLine* GetBoundary(std::size_t index) const;
  // A new boundary of these vertices (flags 0) and combine value, carrying
  // the hatch's layer name, document and extrusion; no undo record, no
  // modified mark.
  CKxPolyLine& AppendBoundary(std::vector<PlineVertex> vertices, LONG combine, bool closed);
  // Every boundary's closed flag set; drawing asks for it first.
  void CloseBoundaries();
  // Every boundary released; the document is marked modified.
  void RemoveBoundaries();

  // --- kxPolyhatch ------------------------------------------------------------------
  CKxPolyLine* get_Item(LONG index) const;
  HRESULT get__NewEnum(IUnknown** out) const;
  LONG get_Count() const { return static_cast<LONG>(GetBoundaryCount()); }
  // Nothing without a document. Otherwise a boundary of the point array's
  // vertices (none when it is no point array) and the combine value; the
  // document is marked modified. No undo record.
  HRESULT AddPolyPath(LONG combineMode, const VARIANT& vertexArray, kxPolyline** polyline);
  void EraseAll() { RemoveBoundaries(); }
  // A one-dimensional VT_I4 array of the combine values (empty without any).
  void get_CombineList(VARIANT& out) const;
  // Accepted and ignored: the values belong to the boundaries.
  void put_CombineList(const VARIANT& /*values*/) {}

 protected:
  void OnLayerNameChanged() override;
  CKxFigure& FilledFigure() final { return *this; }

 private:
  struct Boundary {
    KxObjectRef<CKxPolyLine> polyline;
    LONG combine = 0;
  };
  // Kept in the drawing's storage with the boundaries themselves.
  using BoundaryList = KxStorageVector<Boundary>;

  // A free boundary polyline as the hatch holds it.
  KxObjectRef<CKxPolyLine> MakeBoundary(KxVertexList vertices, bool onExtrusion, bool closed) const;
  // The records' boundary part, by the vertex rule of the archive's kind.
  void SerializeBoundaries(CKxArchive& archive, bool internet);
  void ReplaceBoundaries(BoundaryList boundaries);

  BoundaryList m_boundaries;
};
