// The boxes of lists of figures, which the box type declares but cannot
// build below the object layer.

#include "core/figure/Figure.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Extents.h"
#include "core/object/ObList.h"
#include "platform/mfc/ObList.h"

namespace {

void AddFigure(C_extents& box, CKxFigure& figure, bool filter) {
  if (figure.IsDeleted() || (filter && !figure.IsVisible())) return;
  C_extents figureBox;
  figure.GetDrawExtents(figureBox, filter ? TRUE : FALSE);
  C_extents::Unite(box, figureBox);
}

}  // namespace

void C_extents::AddList(C_extents& box, const CKxObList& list, bool filter) {
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    CKxObject* member = list.GetNext(pos);
    if (member != nullptr && member->IsKindOf(RUNTIME_CLASS(CKxFigure)))
      AddFigure(box, *static_cast<CKxFigure*>(member), filter);
  }
}

void C_extents::AddFigureList(C_extents& box, const CObList& figures, bool filter) {
  for (POSITION pos = figures.GetHeadPosition(); pos;) {
    CObject* member = figures.GetNext(pos);
    if (member != nullptr && member->IsKindOf(RUNTIME_CLASS(CKxFigure)))
      AddFigure(box, *static_cast<CKxFigure*>(member), filter);
  }
}

void C_extents::TransformByRender(const KxFigureRender* render, const C_extents& box, C_extents& out) {
  if (render == nullptr) return;
  out = box;
  Transform(out, render->GetCurrentMatrix());
}
