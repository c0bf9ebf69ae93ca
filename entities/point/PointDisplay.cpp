// What the drawing's point display settings make of a point: the vertex
// lists the drawing unit draws and the box they cover.

#include <cmath>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/ArcSampling.h"
#include "document/settings/DocumentSettings.h"
#include "entities/common/ObjectBox.h"
#include "entities/point/Point.h"

namespace {

// On this layer every point is a dot, whatever the display mode.
constexpr const char16_t* kDotLayer = u"DEFPOINTS";
// The circle around a point is sampled at this curve resolution.
constexpr std::int32_t kCircleResolution = 500;
// Drawing units per pixel where the drawing has a control but no view yet:
// the least size a view gives.
constexpr double kPixelSizeWithoutView = 1e-8;

// The vertices of one display list, built in the object plane and stored in
// world coordinates.
class ListBuilder {
 public:
  ListBuilder(const KxMatrix& toWorld, std::array<CKxPoint::DisplayList, CKxPoint::kDisplayListCount>& lists)
      : m_toWorld(toWorld), m_lists(lists) {}

  void Add(std::initializer_list<KxPoint3d> vertices) {
    if (m_next >= m_lists.size()) return;
    CKxPoint::DisplayList& list = m_lists[m_next++];
    for (const KxPoint3d& vertex : vertices) list.push_back(KxMatrix::TransformPoint(m_toWorld, vertex));
  }
  void Add(const PointList& chain, const KxPoint3d& closing) {
    if (m_next >= m_lists.size()) return;
    CKxPoint::DisplayList& list = m_lists[m_next++];
    for (const PointNode& node : chain) list.push_back(KxMatrix::TransformPoint(m_toWorld, node.Point()));
    list.push_back(KxMatrix::TransformPoint(m_toWorld, closing));
  }

 private:
  const KxMatrix& m_toWorld;
  std::array<CKxPoint::DisplayList, CKxPoint::kDisplayListCount>& m_lists;
  std::size_t m_next = 0;
};

}  // namespace

std::optional<CKxPoint::DisplaySettings> CKxPoint::CurrentDisplaySettings() const {
  const KxDocumentSettings* settings = KxDocumentSettings::Of(GetDocument());
  if (!settings) return std::nullopt;
  const KxDrawingSettings& values = settings->GetValues();
  DisplaySettings current;
  current.mode = GetLayerName() == CString(kDotLayer) ? kKxPointShapeDot : values.ptMode;
  current.size = values.ptSize == 0.0 ? 1.0 : std::fabs(values.ptSize);
  return current;
}

void CKxPoint::FollowDisplaySettings() {
  const std::optional<DisplaySettings> current = CurrentDisplaySettings();
  if (current == m_displayMadeFor) return;
  m_displayMadeFor = current;
  ClearDisplay();
  MarkExtentsDirty();
}

void CKxPoint::ClearDisplay() { m_display.reset(); }

const CKxPoint::DisplayLists& CKxPoint::GetDisplayLists() const {
  static const DisplayLists kNone;
  return m_display ? *m_display : kNone;
}

LONG CKxPoint::GetBaseShape() const {
  const KxDocumentSettings* settings = KxDocumentSettings::Of(GetDocument());
  return settings ? settings->GetValues().ptMode & ~(kKxPointModeSquare | kKxPointModeCircle) : 0;
}

void CKxPoint::BuildDisplayShape() {
  FollowDisplaySettings();
  if (!m_displayMadeFor) return;
  if (!m_display) {
    m_display = std::make_unique<DisplayLists>();
    NoteKeptForUpdate();
  }
  for (const DisplayList& list : *m_display) {
    if (!list.empty()) return;
  }
  const double s = m_displayMadeFor->size;
  const double h = s / 2.0;
  LONG mode = m_displayMadeFor->mode;

  KxMatrix toWorld;
  KxMatrix::FromExtrusion(GetExtrusion(), toWorld);
  KxMatrix toObject;
  KxMatrix::Invert(toWorld, toObject);
  const KxPoint3d p = KxMatrix::TransformPoint(toObject, m_position);
  const double x = p.x;
  const double y = p.y;
  const double z = p.z;

  double pixelSize = 0.0;
  if (const KxFigureControl* control = FigureControl()) {
    const KxFigureView* view = control->GetView();
    pixelSize = view ? view->GetPixelSize() : kPixelSizeWithoutView;
  }

  ListBuilder lists(toWorld, *m_display);
  if ((mode & kKxPointModeSquare) != 0) {
    lists.Add({{x - h, y - h, z}, {x + h, y - h, z}, {x + h, y + h, z}, {x - h, y + h, z}, {x - h, y - h, z}});
    mode &= ~kKxPointModeSquare;
  }
  if ((mode & kKxPointModeCircle) != 0) {
    PointList circle;
    KxAddArcPoints(kCircleResolution, pixelSize, p, h, 0.0, 0.0, circle);
    lists.Add(circle, {x + h, y, z});
    mode &= ~kKxPointModeCircle;
  }
  switch (mode) {
    case kKxPointShapeNone:
      break;
    case kKxPointShapePlus:
      lists.Add({{x - s, y, z}, {x + s, y, z}});
      lists.Add({{x, y - s, z}, {x, y + s, z}});
      break;
    case kKxPointShapeCross:
      lists.Add({{x - s, y - s, z}, {x + s, y + s, z}});
      lists.Add({{x + s, y - s, z}, {x - s, y + s, z}});
      break;
    case kKxPointShapeTick:
      lists.Add({{x, y, z}, {x, y + s, z}});
      break;
    default:
      lists.Add({{x, y, z}, {x, y, z}});
      break;
  }
}

int CKxPoint::GetExtents(C_extents& box, BOOL /*filter*/) {
  FollowDisplaySettings();
  return KeptExtentsOr(box, [&](C_extents& kept) {
    // A point outside any drawing shows nothing but still has its position.
    const DisplaySettings shown = m_displayMadeFor.value_or(DisplaySettings{});
    KxMatrix toWorld;
    KxMatrix toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    const KxPoint3d p = KxMatrix::TransformPoint(toObject, m_position);
    C_extents result;
    if (shown.mode >= kKxPointShapePlus) {
      C_extents::AddXYZ(result, p.x - shown.size, p.y - shown.size, p.z);
      C_extents::AddXYZ(result, p.x + shown.size, p.y + shown.size, p.z);
    } else {
      C_extents::AddPoint(result, p);
    }
    // A point's box is its marker: no line-type reach.
    KxWidenObjectBox(*this, result);
    if (!HasDefaultExtrusion()) C_extents::Transform(result, toWorld);
    kept = result;
    box = result;
    return result.IsEmpty() ? 0 : 1;
  });
}
