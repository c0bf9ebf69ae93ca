// The list drawer: the walk over a list's live members, the interruption
// test against the thread's message queue and the timed partial copy.

#include "render/draw/DrawList.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureDocument.h"
#include "core/figure/FigureRender.h"
#include "core/figure/LayerLookupScope.h"
#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"
#include "platform/win32/Messages.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "render/draw/PlainLineRoad.h"

namespace {

// The partly drawn picture reaches the window at least this often.
constexpr double kProgressCopyInterval = 800.0;

// The wall-clock time in milliseconds, as the runtime's millisecond time
// record counts it (seconds times 1000 plus the milliseconds); no time-zone
// work, as it is read after every figure.
double NowMilliseconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// The view's pan wait time while it redraws for a scroll or pan, else 0.
double PanWaitInterval(const CKxObList& list) {
  KxDocumentInterface* document = list.GetDocument();
  const KxFigureDocument* figures = document ? document->GetFigureDocument() : nullptr;
  const KxFigureControl* control = figures ? figures->GetFigureControl() : nullptr;
  const KxFigureView* view = control ? control->GetView() : nullptr;
  return view && view->IsPanRedraw() ? static_cast<double>(view->GetPanWaitTime()) : 0.0;
}

// Takes one waiting message; true when it is input the draw gives way to,
// which goes back to the end of the queue. Timer messages are dropped.
bool InputWaits() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_TIMER) return false;
  PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
  return true;
}

// The document whose figures fire no draw events, decided once for the list:
// nothing the host could change runs while none fire.
const KxDocumentInterface* SilentDocument(const CKxObList& list, const KxgeoRender& render) {
  KxDocumentInterface* document = list.GetDocument();
  if (!document || render.renderMode < 2) return nullptr;
  const KxFigureDocument* figures = document->GetFigureDocument();
  const KxFigureControl* control = figures ? figures->GetFigureControl() : nullptr;
  const bool fires = control && control->GetEntityDrawSwitch16() == 0 && control->GetEntityDrawSwitch32() == 0 &&
                     control->CanFireEvents();
  return fires ? nullptr : document;
}

// Sets the render's silent document for one list and puts back the one
// before, as a list drawn inside another ends.
class SilentDocumentScope {
 public:
  SilentDocumentScope(KxgeoRender& render, const KxDocumentInterface* document)
      : m_render(render), m_before(render.silentDrawDocument) {
    m_render.silentDrawDocument = document;
  }
  ~SilentDocumentScope() { m_render.silentDrawDocument = m_before; }
  SilentDocumentScope(const SilentDocumentScope&) = delete;
  SilentDocumentScope& operator=(const SilentDocumentScope&) = delete;

 private:
  KxgeoRender& m_render;
  const KxDocumentInterface* m_before;
};

}  // namespace

int KxDraw::DrawFigureList(KxgeoRender* render, CKxObList* list, int* count, CKxInsert* insert, int limit,
                           bool testExtents, bool interruptible, double* lastTick, HDC target, int redrawKind) {
  if (!list || !render) return 0;
  int ownCount = 0;
  if (!count) count = &ownCount;
  const bool picking = render->renderMode <= 1;
  if (!insert && picking) render->pickHit = 0;
  if (limit > 0 && *count >= limit) return *count > 0 ? 1 : 0;
  const double interval = lastTick ? PanWaitInterval(*list) : 0.0;
  // Drawing gives way only once more figures than this have been drawn.
  const int threshold = picking ? -1 : (interval > 0.0 ? 1 : 0);

  // Each figure's layer is asked for without a cache record left behind.
  const KxLayerLookupScope layerLookup;
  const SilentDocumentScope silent(*render, SilentDocument(*list, *render));
  const std::uint64_t walk = render->drawMemo.BeginWalk();
  PlainLineRoad road(*render, insert, limit, walk);
  int result = 0;
  POSITION position = list->GetHeadPosition();
  while (position != nullptr) {
    if (result == -1 && interruptible) break;
    CKxObject* member = list->GetNext(position);
    if (!member) continue;
    if (const std::optional<int> plain = road.Draw(*member, count, testExtents)) {
      result = *plain;
    } else {
      CKxFigure* figure = KxObjectAs<CKxFigure>(member);
      if (!figure) continue;
      result = DrawFigureInWalk(render, figure, count, insert, limit, testExtents, interruptible, lastTick, target,
                                redrawKind, walk);
      road.Reopen();
    }
    if (render->renderMode == 1 && render->pickHit) break;
    // Without input to give way to or a clock cell, nothing below applies.
    if (!interruptible && !lastTick) continue;
    // The clock is read only where a test or a cell needs it.
    const bool timed = lastTick && (interval > 0.0 || target);
    const double now = timed ? NowMilliseconds() : 0.0;
    const double elapsed = timed ? now - *lastTick : 0.0;
    if (interruptible && (interval <= 0.0 || elapsed > interval) && *count > threshold && InputWaits()) {
      if (lastTick) *lastTick = timed ? now : NowMilliseconds();
      result = -1;
      break;
    }
    if (lastTick && target && elapsed > kProgressCopyInterval) {
      const RECT source{render->pixelOffsetX, render->pixelOffsetY, render->pixelOffsetX + render->pixelWidth,
                        render->pixelOffsetY + render->pixelHeight};
      render->CopyToWindow(0, 0, &source, target);
      *lastTick = now;
    }
  }
  if (picking) return render->pickHit ? 1 : 0;
  return result == -1 ? -1 : *count;
}
