// The selection engine: a set filled from the active entities by mode, by a
// pick at a point, or by a rubber band. Points are world points; figures are
// tested by their boxes first and only then by the view's pick tests (or,
// without a view, by their crossings with the window's edges).

#include <array>

#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/geometry/PlineVertex.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectKind.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/entities/EntityMakers.h"
#include "document/selection/SelectionSet.h"
#include "document/selection/SelectionView.h"
#include "document/tables/DrawingTables.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"

namespace {

constexpr double kFlatWindow = 1e-8;
// The half side of the pick box around a point without a view.
constexpr double kModelPickAperture = 1e-6;

// Visible, not cut away by the section clips, not on a locked layer.
bool IsEligible(CKxFigure& figure) {
  return figure.IsVisible() && figure.IsInsideClip(nullptr) && !figure.IsLayerLocked();
}

bool BoxOf(CKxFigure& figure, C_extents& box) { return figure.GetExtents(box, FALSE) && !box.IsEmpty(); }

// A temporary line of document from start to end, or null while no line
// kind is linked in.
KxObjectRef<CKxFigure> TemporaryLine(CQUARNDataBase& document, const KxPoint3d& start, const KxPoint3d& end) {
  const auto maker = KxFindEntityMaker<KxLineValues>();
  if (!maker) return nullptr;
  KxObjectRef<CKxFigure> line(maker(KxLineValues{start, end}));
  if (line) line->SetDocument(&document);
  return line;
}

// Whether some segment of the polygonal path crosses figure; testFlag 1
// tests in the x-y plane only.
bool PathCrosses(CQUARNDataBase& document, const std::vector<KxPoint3d>& path, CKxFigure& figure, int testFlag) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const KxObjectRef<CKxFigure> line = TemporaryLine(document, path[i], path[i + 1]);
    auto* operations = dynamic_cast<KxEntityOperations*>(line.get());
    if (!operations) return false;
    std::vector<CKxDoublePoint> points;
    if (operations->IntersectWith(figure, 0, points, testFlag, false, 0) && !points.empty()) return true;
  }
  return false;
}

// The window from its two corners.
struct Window {
  C_extents box;
  KxPoint3d centre;
  double width = 0.0;
  double height = 0.0;

  Window(const KxPoint3d& a, const KxPoint3d& b) {
    C_extents::AddPoint(box, a);
    C_extents::AddPoint(box, b);
    centre = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    width = std::abs(a.x - b.x);
    height = std::abs(a.y - b.y);
  }
  bool IsFlat() const { return width < kFlatWindow || height < kFlatWindow; }
  // The four edges as a closed path at the window's lower z.
  std::vector<KxPoint3d> Edges() const {
    return {{box.minX, box.minY, box.minZ},
            {box.maxX, box.minY, box.minZ},
            {box.maxX, box.maxY, box.minZ},
            {box.minX, box.maxY, box.minZ},
            {box.minX, box.minY, box.minZ}};
  }
};

// Whether figure is hit by the window: its box inside, else (crossing) the
// view's pick test or, without a view, a crossing of the window's edges;
// else (window) the view's second test.
bool WindowHits(CQUARNDataBase& document, const Window& window, CKxFigure& figure, bool crossing) {
  C_extents box;
  if (!BoxOf(figure, box)) return false;
  if (C_extents::IsInside2d(box, window.box)) return true;
  KxSelectionView* view = KxSelectionView::Of(document);
  if (crossing) {
    if (view) return view->HitTestFigure(figure, window.centre, window.width, window.height);
    return C_extents::Intersects(box, window.box) && PathCrosses(document, window.Edges(), figure, 1);
  }
  return view && view->HitTestList(figure, window.centre, window.width, window.height);
}

bool ReadPoint(const VARIANT& value, KxPoint3d& point) { return VariantToPoint(value, point); }

// The mode text of a string VARIANT (by reference too); nothing otherwise.
std::optional<CString> ModeText(const VARIANT& mode) {
  VARIANT plain;
  if (FAILED(DereferenceVariant(mode, &plain)) || plain.vt != VT_BSTR) return std::nullopt;
  return KxBstrArgument(plain.bstrVal);
}

}  // namespace

KxSelectionView* KxSelectionView::Of(const CQUARNDataBase& document) {
  KxDocumentControl* control = document.GetControl();
  return control ? control->GetSelectionView() : nullptr;
}

HRESULT CKxSelectionSet::Select(const VARIANT& mode, const VARIANT& first, const VARIANT& other) {
  const std::optional<CString> text = ModeText(mode);
  if (!text) return DISP_E_TYPEMISMATCH;
  CQUARNDataBase* document = GetDataBase();
  if (!document || KxDrawingTables::Of(*document).IsReleased()) return S_OK;
  const bool check = !IsEmpty();
  CKxEntityList& entities = document->GetActiveEntities();
  const auto eachEligible = [&](auto&& visit) {
    for (CKxFigure& figure : KxLiveMembers<CKxFigure>(entities)) {
      if (IsEligible(figure)) visit(figure);
    }
  };

  const auto window = [&](bool crossing) {
    KxPoint3d a;
    KxPoint3d b;
    if (!ReadPoint(first, a) || !ReadPoint(other, b)) return;
    const Window frame(a, b);
    if (frame.IsFlat()) {
      if (!crossing) return;
      // A flat crossing is the fence from one corner to the other.
      const std::vector<KxPoint3d> path{a, b};
      eachEligible([&](CKxFigure& figure) {
        if (PathCrosses(*document, path, figure, 0)) AddItem(&figure, check);
      });
      return;
    }
    eachEligible([&](CKxFigure& figure) {
      if (WindowHits(*document, frame, figure, crossing)) AddItem(&figure, check);
    });
  };

  if (text->CompareNoCase(u"ALL") == 0) {
    eachEligible([&](CKxFigure& figure) { AddItem(&figure, check); });
  } else if (text->CompareNoCase(u"PREV") == 0) {
    auto* previous = KxObjectAs<CKxSelectionSet>(KxDrawingTables::Of(*document).GetPreviousSelectionSet());
    if (previous && previous != this) {
      for (CKxFigure* figure : previous->GetMembers()) {
        if (IsEligible(*figure)) AddItem(figure, check);
      }
    }
    window(false);
  } else if (text->CompareNoCase(u"LAST") == 0) {
    auto* last = KxObjectAs<CKxFigure>(entities.GetTail());
    if (last && IsEligible(*last)) AddItem(last, check);
  } else if (text->CompareNoCase(u"F") == 0) {
    CArray<PlineVertex> vertices;
    if (!VariantToPlineVertices(first, vertices) || vertices.GetSize() < 2) return S_OK;
    std::vector<KxPoint3d> path;
    for (INT_PTR i = 0; i < vertices.GetSize(); ++i) path.push_back({vertices[i].x, vertices[i].y, vertices[i].z});
    const std::optional<CString> option = ModeText(other);
    const int testFlag = option && option->CompareNoCase(u"NOELEV") == 0 ? 1 : 0;
    eachEligible([&](CKxFigure& figure) {
      if (PathCrosses(*document, path, figure, testFlag)) AddItem(&figure, check);
    });
  } else if (text->CompareNoCase(u"W") == 0) {
    window(false);
  } else if (text->CompareNoCase(u"C") == 0) {
    window(true);
  }
  return S_OK;
}

CKxFigure* CKxSelectionSet::PickAtPoint(const VARIANT& value, bool remove) {
  const bool check = !IsEmpty();
  KxPoint3d point;
  CQUARNDataBase* document = GetDataBase();
  if (!ReadPoint(value, point) || !document || KxDrawingTables::Of(*document).IsReleased()) return nullptr;
  KxSelectionView* view = KxSelectionView::Of(*document);
  const double aperture = view ? view->GetPickAperture() : kModelPickAperture;
  const Window box({point.x - aperture, point.y - aperture, point.z},
                   {point.x + aperture, point.y + aperture, point.z});
  CKxEntityList& entities = document->GetActiveEntities();
  // The figure drawn last lies on top: the walk goes backwards.
  CKxFigure* hit = nullptr;
  for (POSITION position = entities.GetTailPosition(); position && !hit;) {
    auto* figure = KxObjectAs<CKxFigure>(entities.GetPrev(position));
    if (figure && IsEligible(*figure) && WindowHits(*document, box, *figure, true)) hit = figure;
  }
  if (!hit) return nullptr;
  if (remove) {
    RemoveItem(hit);
    return hit;
  }
  return AddItem(hit, check) ? hit : nullptr;
}

SHORT CKxSelectionSet::PickByRubberBand(const VARIANT& value, SHORT remove) {
  KxPoint3d base;
  CQUARNDataBase* document = GetDataBase();
  if (!ReadPoint(value, base) || !document || KxDrawingTables::Of(*document).IsReleased()) return 0;
  KxSelectionView* view = KxSelectionView::Of(*document);
  KxPoint3d picked;
  if (!view || !view->TrackRubberBand(base, picked)) return 0;
  const bool check = !IsEmpty();
  // Drawn from right to left the band is a crossing.
  const bool crossing = base.x >= picked.x;
  const Window frame(base, picked);
  bool changed = false;
  for (CKxFigure& figure : KxLiveMembers<CKxFigure>(document->GetActiveEntities())) {
    if (!IsEligible(figure)) continue;
    C_extents box;
    if (!BoxOf(figure, box)) continue;
    const bool hit = C_extents::IsInside2d(box, frame.box) ||
                     (crossing && view->HitTestFigure(figure, frame.centre, frame.width, frame.height));
    if (!hit) continue;
    if (remove) {
      changed = RemoveItem(&figure) != 0 || changed;
    } else if (AddItem(&figure, check)) {
      if (m_highlightMode >= 0) figure.SetHighLightState(static_cast<WORD>(m_highlightMode > 2 ? 0 : m_highlightMode));
      changed = true;
    }
  }
  return changed ? 1 : 0;
}
