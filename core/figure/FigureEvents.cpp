// Erase with its cancellable event, and the draw events fired around each
// figure. Every firing goes through the control's wrapper: CanFireEvents,
// the trace hook, and the control locked while the host runs.

#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureDocument.h"
#include "core/figure/FigureRender.h"
#include "core/figure/LayerLookupScope.h"
#include "core/undo/Undo.h"
#include "platform/com/ComRef.h"

namespace {

constexpr LONG kTraceCode = 111111;
constexpr int kFirstDrawingMode = 2;

// The unlock runs even when the host's handler throws.
class ControlLock {
 public:
  explicit ControlLock(KxFigureControl& control) : m_control(control) { m_control.LockControl(1); }
  ~ControlLock() { m_control.LockControl(0); }
  ControlLock(const ControlLock&) = delete;
  ControlLock& operator=(const ControlLock&) = delete;

 private:
  KxFigureControl& m_control;
};

template <class Event>
void FireWrapped(KxFigureControl& control, const char16_t* name, Event&& event) {
  if (!control.CanFireEvents()) return;
  control.TraceEvent(kTraceCode, u"CQUARN4Ctrl", name);
  const ControlLock lock(control);
  event();
  // The host may have changed the tables the open lookup scope remembers.
  KxLayerLookupScope::ForgetOpen();
}

// The control that draw events go to, or null when they are not fired.
KxFigureControl* DrawEventControl(const CKxFigure& figure, KxFigureControl* control, const KxFigureRender* render) {
  if (!render || render->GetRenderMode() < kFirstDrawingMode || !figure.GetDocument() || !control) return nullptr;
  if (control->GetEntityDrawSwitch16() != 0 || control->GetEntityDrawSwitch32() != 0) return nullptr;
  // Asked here as well as when firing, so that a control that fires nothing
  // costs a drawn figure no hold on the render.
  return control->CanFireEvents() ? control : nullptr;
}

}  // namespace

void CKxFigure::Erase() {
  if (KxFigureControl* control = FigureControl(); control && control->GetEntityEventSuppression() == 0) {
    SHORT cancel = 0;
    IDispatch* entity = GetIDispatch(FALSE);
    FireWrapped(*control, u"FireEraseEntity", [&] { control->FireEraseEntity(entity, &cancel); });
    if (cancel != 0) return;
  }
  MarkModified();
  if (!GetOwnerList()) {
    // The reference that keeps a free figure alive is the caller's own: it
    // stays with the caller, and the figure is not marked erased, since no
    // list would ever let go of it then.
    SetDeleted(FALSE);
    return;
  }
  SetDeleted(TRUE);
  SaveUndo(static_cast<int>(kUndoErased));
}

void CKxFigure::PutDeleted(bool deleted) {
  if (deleted) {
    Erase();
  } else {
    SetDeleted(FALSE);
  }
}

bool CKxFigure::FireDrawEntity(KxFigureRender* render) {
  KxFigureControl* control = DrawEventControl(*this, FigureControl(), render);
  if (!control) return false;
  SHORT cancel = 0;
  IDispatch* renderObject = render->GetDispatch();
  // The render is held for as long as the host may use it.
  const auto hold = KxComRef<IDispatch>::Share(renderObject);
  FireWrapped(*control, u"FireDrawEntity",
              [&] { control->FireDrawEntity(renderObject, GetIDispatch(FALSE), &cancel); });
  return cancel != 0;
}

void CKxFigure::FireDrawAfterEntity(KxFigureRender* render) {
  KxFigureControl* control = DrawEventControl(*this, FigureControl(), render);
  if (!control) return;
  IDispatch* renderObject = render->GetDispatch();
  // The render is held for as long as the host may use it.
  const auto hold = KxComRef<IDispatch>::Share(renderObject);
  FireWrapped(*control, u"FireDrawAfterEntity",
              [&] { control->FireDrawAfterEntity(renderObject, GetIDispatch(FALSE)); });
}
