// The text box and what follows from it: the extents, the two-point
// derivation of aligned and fit texts, the client's box, grips, snaps and
// the section-clip test.

#include <cmath>
#include <optional>

#include "annotation/text/Text.h"
#include "annotation/text/TextDrawArguments.h"
#include "annotation/textlayout/TextDraw.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/figure/RecordedChange.h"
#include "core/geometry/Angle.h"
#include "core/variant/PointVariants.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/SnapOutput.h"

namespace {

constexpr int kOsnapInsert = 8;

double PlaneDistance(const KxPoint3d& a, const KxPoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

bool CKxText::MeasureExtents(C_extents& kept) {
  m_box = TextBox{};
  kept.empty = 1;
  const std::optional<KxTextDrawArgs> args = KxTextDrawArgumentsOf(*this, GetDrawnString(), kKxTextMeasure);
  if (!args) return false;
  KxTextBox box{};
  if (!KxDraw::DrawText(*args, box)) return false;
  m_box = box;
  C_extents objectBox;
  for (const KxPoint3d& corner : m_box) C_extents::AddPoint(objectBox, corner);
  KxWidenObjectBox(*this, objectBox);
  if (!HasDefaultExtrusion()) {
    KxMatrix toWorld, toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    C_extents::Transform(objectBox, toWorld);
  }
  kept = objectBox;
  return !kept.IsEmpty();
}

int CKxText::GetExtents(C_extents& box, BOOL /*filter*/) {
  if (m_textString.IsEmpty()) {
    m_box = TextBox{};
    return 0;
  }
  return KeptExtentsOr(box, [&](C_extents& kept) {
    if (!MeasureExtents(kept)) return 0;
    box = kept;
    return 1;
  });
}

// The box comes from the text's style and its font, which the drawing and
// the font catalog hold: a text is measured on the asking thread.
bool CKxText::MeasuresAlone() const { return false; }

double CKxText::MeasuredWidth() {
  MarkExtentsDirty();
  C_extents box;
  GetExtents(box, TRUE);
  const double width = PlaneDistance(m_box[0], m_box[1]);
  return width == 0.0 ? 1.0 : width;
}

void CKxText::ApplyAlignmentPoint(const KxPoint3d& point) {
  if (!IsAlignedOrFit()) {
    SetAlignmentPointValue(point);
    return;
  }
  // The natural width: at width factor 1 and no rotation; an aligned
  // text's at height 1, so that its height comes from the two points alone
  // (scaled from the height it had, it would creep by a bit each time it is
  // derived again). A text that cannot be measured keeps its factor,
  // rotation and height.
  const double widthFactor = m_widthFactor;
  const double rotation = m_rotation;
  const double storedHeight = m_height;
  const auto restore = [&] {
    m_widthFactor = widthFactor;
    m_rotation = rotation;
    m_height = storedHeight;
    MarkExtentsDirty();
  };
  m_widthFactor = 1.0;
  m_rotation = 0.0;
  if (m_horJustify == KxTextHorAligned) m_height = 1.0;
  MarkExtentsDirty();
  C_extents measured;
  if (!GetExtents(measured, TRUE)) {
    restore();
    SetAlignmentPointValue(point);
    return;
  }
  double width = PlaneDistance(m_box[0], m_box[1]);
  if (width == 0.0) width = 1.0;
  SetAlignmentPointValue(point);
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  const KxPoint3d from = KxMatrix::TransformPoint(toObject, m_insertion);
  const KxPoint3d to = KxMatrix::TransformPoint(toObject, m_alignment);
  const double along = PlaneDistance(from, to);
  // Two points at one place give no direction and no length: the text
  // keeps its own (a height of 0 would mean the style's).
  if (along == 0.0) {
    restore();
    return;
  }
  m_rotation = KxAngle2d(from, to);
  if (m_horJustify == KxTextHorFit) {
    m_widthFactor = along / width;
  } else {
    m_widthFactor = 1.0;
    m_height = along / width;
  }
  MarkExtentsDirty();
}

void CKxText::SetHorJustify(WORD value) {
  // A value of the enumeration: the interface's constants name it.
  if (!KxConstHorJustName(value)) return;
  KxRecordedChange(*this, [&] {
    m_horJustify = value;
    // Switching keeps the text's length (fit) or its height (aligned).
    if (IsAlignedOrFit()) PlaceAlignmentAtPresentEnd();
    MarkExtentsDirty();
    UpdateAlignment();
  });
}

void CKxText::PlaceAlignmentAtPresentEnd() {
  const double width = MeasuredWidth();
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  const KxPoint3d from = KxMatrix::TransformPoint(toObject, m_insertion);
  KxPoint3d end = KxPolarPoint(from, m_rotation, width);
  end.z = from.z;
  m_alignment = KxMatrix::TransformPoint(toWorld, end);
  m_verJustify = KxTextVerBaseLine;
  MarkExtentsDirty();
}

void CKxText::OnJoinOwningList(CKxObList* list) {
  KxTableFigure::OnJoinOwningList(list);
  if (!m_alignmentToPlace) return;
  m_alignmentToPlace = false;
  PlaceAlignmentAtPresentEnd();
  UpdateAlignment();
}

void CKxText::GetTextBox(VARIANT& out) {
  VariantInit(&out);
  if (!GetDocument()) return;
  C_extents box;
  GetExtents(box, TRUE);
  double values[12];
  for (std::size_t i = 0; i < 4; ++i) {
    values[3 * i] = m_box[i].x;
    values[3 * i + 1] = m_box[i].y;
    values[3 * i + 2] = 0.0;
  }
  DoublesToVariant(out, values, 12, VT_R8);
}

double CKxText::GetLength() { return 0.0; }

double CKxText::GetArea() { return 0.0; }

void CKxText::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  points.emplace_back(m_insertion);
  if (IsAlignedOrFit()) points.emplace_back(m_alignment);
}

bool CKxText::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& /*pick*/, const KxPoint3d& /*reference*/,
                             int /*part*/, PointList& points) {
  if ((mode & kOsnapInsert) == 0) return false;
  points.AppendPoint(KxMatrix::TransformPoint(view, m_insertion))->flag = kOsnapInsert;
  return true;
}

BOOL CKxText::IsInsideClip(const KxMatrix* matrix) {
  if (!KxActiveSectionClips(*this)) return TRUE;
  C_extents box;
  GetExtents(box, TRUE);
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  KxPoint3d corners[4];
  for (std::size_t i = 0; i < 4; ++i) corners[i] = KxMatrix::TransformPoint(toWorld, m_box[i]);
  return KxAnyPointInsideClips(*this, {corners[0], corners[1], corners[2], corners[3]}, matrix) ? TRUE : FALSE;
}
