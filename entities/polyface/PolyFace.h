#pragma once

// CKxPolyFace: the polyface mesh, a list of vertex points in world
// coordinates and a face list of five 32-bit values a face: four 1-based
// vertex numbers (a negative number hides the edge from that corner to the
// next) and the face's colour index (0 by layer, 1-255 a palette colour, 256
// the mesh's own). A face whose corner 0 is 0, or one of whose corners is 0
// or names no vertex, is not valid: every operation passes over it.
// Object-type code 19.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/Point3d.h"
#include "core/storage/StorageAllocator.h"
#include "entities/common/KindFigure.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"
#include "typelib/generated/polyface.h"

class CKxArchive;
class CKx3DFace;
class CUndo;

KX_KIND_HAS_OPERATIONS(CKxPolyFace);

class CKxPolyFace : public KxKindFigure<CKxPolyFace> {
  KX_ENTITY_KIND(CKxPolyFace, kxTypePolyFace, kxPolyface, KxPolyFaceValues);

 public:
  static constexpr std::size_t kFaceValues = 5;
  // The colour value of a face drawn in the mesh's own colour.
  static constexpr LONG kByBlockColor = 256;
  // Vertices closer than this are one for Compact.
  static constexpr double kMergeDistance = 1e-7;
  using Corners = std::array<KxPoint3d, 4>;
  // Each list one block of the drawing's storage, so that a load of many
  // meshes fills chunks already in place rather than the heap.
  using VertexList = KxStorageVector<KxPoint3d>;
  using FaceList = KxStorageVector<LONG>;

  // No vertex, no face, in no document.
  CKxPolyFace();
  CKxPolyFace(std::span<const KxPoint3d> vertices, std::span<const LONG> faces);
  ~CKxPolyFace() override;

  // --- records ------------------------------------------------------------------
  // SerializeNative: the common record, the i32 vertex count, each vertex's x,
  // y, z by the native rule, the i32 face value count and the values. A read
  // count is held against the bytes left before anything is allocated.
  // SerializeInternet: the same after the common internet record, the vertices
  // by the plain rule (floats below 4.6).
  // SaveUndo: the common part, then (modes from 2) vertex count, vertices as raw
  // doubles, face value count and values. A read takes what came back up to the
  // first short read.
  KX_FIGURE_RECORD_OVERRIDES;

  // --- the figure contract ------------------------------------------------------------
  // IsInsideClip: true when clips do not apply or a vertex survives them.
  // GetExtents: every vertex, referenced or not, grown by half the pen width.
  // GetLength: the valid faces' four edges each, hidden and shared edges
  // included.
  // GetArea: the valid faces' two triangles, each measured in its own plane;
  // never negative.
  // GetOsnapPoints: part is 5 x face number + edge; the edge's snaps as a 3D
  // face gives them.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // index: 5 x face number + edge. A free 3D face of the face's corners
  // with the mesh's properties, edges shown; null for an invalid face.
  CKxFigure* GetSubEntity(int index) override;
  CKxFigure* Clone() override;
  // A 3D face per valid face (edge flags from the corner signs, colour
  // from the face's colour value) to owner (with addToOwner) and target;
  // unless keep the mesh is erased. Nothing without a document.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;
  LONG AddLayers(CKxObList* target) override;
  // Every whole face's colour value becomes 256.
  void ResetFaceColors() override;

  // --- KxEntityOperations ---------------------------------------------------------------
  // IntersectWith: edge by edge through lines; nothing for another extrusion.
  // Break: a mesh does not break.
  KX_ENTITY_OPERATIONS;

  // --- vertices and faces ---------------------------------------------------------------
  std::span<const KxPoint3d> GetVertices() const { return m_vertices; }
  std::span<const LONG> GetFaces() const { return m_faces; }
  std::size_t GetFaceCount() const { return m_faces.size() / kFaceValues; }
  // The corner points of whole face number face, when it is valid.
  std::optional<Corners> GetFaceCorners(std::size_t face) const;
  // Field stores without undo record or modified mark (loaders, builders).
  void SetVerticesValue(std::span<const KxPoint3d> vertices);
  void SetFacesValue(std::span<const LONG> faces);
  // Merges vertices closer than kMergeDistance (the first of them stays)
  // and drops faces whose corners coincide pairwise (0 = 1 and 2 = 3, or
  // 0 = 3 and 1 = 2). A face naming no vertex refuses the whole mesh: then
  // nothing changes and the result is false.
  bool Compact();

  // Client editors: modified mark and undo record (with a document), then
  // the list replaced; a value that does not read leaves it empty.
  void SetVertexList(const VARIANT& points);
  // A list with a corner beyond the vertex count is refused (false): the
  // faces, the mark and the undo stream stay as they were. Corners that are
  // 0 only make their face invalid.
  bool SetFaceList(const VARIANT& values);

  // --- kxPolyface ----------------------------------------------------------------------
  void get_VertexList(VARIANT& out) const;
  void get_FaceList(VARIANT& out) const;
  // E_INVALIDARG for a list SetFaceList refuses.
  HRESULT put_FaceList(const VARIANT& values) { return SetFaceList(values) ? S_OK : E_INVALIDARG; }

 private:
  // The first whole face of a snap or sub-entity index, when there is one.
  std::optional<std::size_t> FaceOfPart(int index) const;

  VertexList m_vertices;
  FaceList m_faces;
};
