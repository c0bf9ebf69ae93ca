// The plumbing of kxDocument: the document's count and interface table, the
// view it asks, the layout changes and colour objects several members share.

#include "document/automation/DocumentAutomation.h"

#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layouts/LayOut.h"

HRESULT KxDocumentAutomation::ExternalQueryInterface(const IID& iid, void** object) {
  return m_document.ExternalQueryInterface(iid, object);
}

ULONG KxDocumentAutomation::ExternalAddRef() { return m_document.ExternalAddRef(); }

ULONG KxDocumentAutomation::ExternalRelease() { return m_document.ExternalRelease(); }

LONG_PTR KxDocumentAutomation::get_objectptr() const { return m_document.get_objectptr(); }

KxDocumentView* KxDocumentAutomation::View() const {
  KxDocumentControl* control = m_document.GetControl();
  return control ? control->GetDocumentView() : nullptr;
}

void KxDocumentAutomation::ChangeLayout(const std::function<void(CKxLayOut&)>& change) {
  CKxLayOut& layout = KxDrawingTables::Of(m_document).GetDrawnLayout();
  layout.ModifyWith([&] { change(layout); });
}

KxComRef<IDispatch> KxDocumentAutomation::ColorFor(kxCmEntityColor& colour) const {
  // The client holds the live object: a change through it is the active
  // colour's at once.
  if (m_document.HasControl()) colour.SetPalette(m_document.GetControlPalette());
  return KxComRef<IDispatch>::Share(&colour);
}

bool KxDocumentAutomation::ViewPointOf(const VARIANT& point, KxPoint3d& viewPoint) const {
  KxPoint3d ucsPoint;
  if (!VariantToPoint(point, ucsPoint)) return false;
  const CKxLayOut& layout = KxDrawingTables::Of(m_document).GetDrawnLayout();
  KxPoint3d world;
  layout.UcsPointToWorld(ucsPoint, world);
  layout.WorldPointToView(world, viewPoint);
  return true;
}
