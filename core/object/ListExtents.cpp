// The boxes of lists of figures, which the box type declares but cannot
// build below the object layer.

#include <type_traits>

#include "core/figure/Figure.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Extents.h"
#include "core/object/ObList.h"
#include "platform/mfc/ObList.h"

namespace {

// The walk of both lists. The box grows in a local that no call reaches,
// so it need not go back to memory after each figure; and a list's members
// are of few classes, so the class met last is not asked again whether it
// is a figure's.
template <class List>
void AddMembers(C_extents& box, const List& list, bool filter) {
  constexpr bool kLiveOnly = std::is_same_v<List, CKxObList>;
  C_extents united = box;
  const CRuntimeClass* figureClass = nullptr;
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    auto* member = list.GetNext(pos);
    if (member == nullptr) continue;
    const CRuntimeClass* kind = member->GetRuntimeClass();
    if (kind != figureClass) {
      if (!kind->IsDerivedFrom(RUNTIME_CLASS(CKxFigure))) continue;
      figureClass = kind;
    }
    auto& figure = *static_cast<CKxFigure*>(member);
    // An entity list's walk meets live members only.
    if ((!kLiveOnly && figure.IsDeleted()) || (filter && !figure.IsVisible())) continue;
    C_extents figureBox;
    figure.GetDrawExtents(figureBox, filter ? TRUE : FALSE);
    C_extents::Unite(united, figureBox);
  }
  box = united;
}

}  // namespace

void C_extents::AddList(C_extents& box, const CKxObList& list, bool filter) { AddMembers(box, list, filter); }

void C_extents::AddFigureList(C_extents& box, const CObList& figures, bool filter) { AddMembers(box, figures, filter); }

void C_extents::TransformByRender(const KxFigureRender* render, const C_extents& box, C_extents& out) {
  if (render == nullptr) return;
  out = box;
  Transform(out, render->GetCurrentMatrix());
}
