#pragma once

// The polyline's answers to kxPolyline, kept apart from the class: several
// interface members share a name with a polyline operation of another
// meaning (Reverse records undo here, InsertVertex inserts after an index,
// GetNearestPoint takes client points), so the interface part calls these
// (see KxMembersOf) and the class keeps its own operations as they are.
// The fill members come from the fill group.

#include "entities/common/fill/FillMembers.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"
#include "typelib/generated/polyline.h"

class CKxPolyLine;

class KxPolyLineMembers : public KxFillMembers {
 public:
  KxPolyLineMembers() = default;

  // Count x 3, or empty without vertices.
  CVariant get_VertexList() const;
  // The points replace the vertices, each keeping the bulge at its index.
  void put_VertexList(const VARIANT& points);
  // The low 16 bits of the count.
  SHORT GetNumVerticies() const;
  // False, nothing recorded, for a VARIANT that is no point.
  bool AppendVertex(const VARIANT& point);
  // Empty outside 0 .. count - 1.
  CVariant GetVertexAt(SHORT index) const;
  // The point replaced, the bulge kept; false for a bad point or index.
  bool SetVertexAt(SHORT index, const VARIANT& point);
  // Nothing outside 0 .. count - 1.
  void SetBulge(LONG index, double bulge);
  // E_INVALIDARG outside 0 .. count - 1: no other vertex answers for it.
  KxResult<double> GetBulge(LONG index) const;
  // The polyline has no fillet of its own.
  void FilletRadius(double /*radius*/) {}
  // A vertex (bulge 0) right after vertex indexAfter; nothing outside
  // 0 .. count - 1 or for a VARIANT that is no point.
  void InsertVertex(LONG indexAfter, const VARIANT& vertex);
  // Nothing outside 0 .. count - 1.
  void RemoveVertex(LONG index);
  KxConstSplineFlag get_SPlineFlag() const;
  // Values above 4 become 0.
  void put_SPlineFlag(KxConstSplineFlag flag);
  // The 16-bit flag, sign-extended.
  KxConstPlineFlag get_Flag() const;
  // The low 16 bits of the value.
  void put_Flag(KxConstPlineFlag flag);
  bool get_CLOCKWISE();
  // Undo record, the list backwards, modified.
  void Reverse();
  // One bulge per vertex, or empty without vertices.
  CVariant get_BulgeList() const;
  void put_BulgeList(const VARIANT& bulges);

  // --- past the type library ----------------------------------------------------------
  void ReservedEntry() {}
  // The strict pick; -1 for a VARIANT that is no point.
  LONG GetSegmentAtPoint(const VARIANT& point, double tolerance);
  // Empty for a VARIANT that is no point, a splined polyline or one without
  // segments.
  CVariant GetNearestPoint(const VARIANT& point);
  // 0 for an object that is no figure of this module.
  SHORT Union(IDispatch* other);

 protected:
  ~KxPolyLineMembers() = default;
  CKxFigure& FilledFigure() final;

 private:
  CKxPolyLine& Self();
  const CKxPolyLine& Self() const;
};

template <>
struct KxMembersOf<kxPolyline, CKxPolyLine> {
  using type = KxPolyLineMembers;
};
