// What the document answers about its extents and its view. The view is the
// control's; a document without one answers as a drawing nobody shows.

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"

namespace {

const KxFigureView* ViewOf(const CQUARNDataBase& document) {
  const KxFigureControl* control = document.GetFigureControl();
  return control ? control->GetView() : nullptr;
}

}  // namespace

void CQUARNDataBase::GetActiveExtents(VARIANT& out) {
  VariantClear(&out);
  if (m_tables.IsReleased()) return;
  // The figure's bounding box is the box of GetExtents with the filter on
  // (the layout's own automation member takes it without).
  static_cast<CKxFigure&>(m_tables.GetDrawnLayout()).GetBoundingBox(out);
}

double CQUARNDataBase::GetViewSize() const {
  // The view shows the layout drawn at that layout's view size.
  return ViewOf(*this) && !m_tables.IsReleased() ? m_tables.GetDrawnLayout().GetViewSize() : 0.0;
}

double CQUARNDataBase::GetClientHeightDU() const {
  const KxFigureView* view = ViewOf(*this);
  if (!view) return 0.0;
  const KxPixelRect client = view->GetClientRect();
  return static_cast<double>(client.bottom - client.top) * view->GetPixelSize();
}
