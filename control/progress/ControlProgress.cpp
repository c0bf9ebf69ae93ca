/*
 * Turns progress fractions into whole percents and passes them to the event hook, the export
 * callback and the status pane. Converter libraries reach the same path through a module-wide
 * pointer to one road.
 */
#include "control/progress/ControlProgress.h"

#include "control/progress/ExportProgress.h"
#include "control/progress/ProgressPercent.h"

namespace {

KxControlProgress* g_callbackControl = nullptr;

}  // namespace

KxControlProgress::~KxControlProgress() {
  // Clears the pointer only if it names this road, so another registered road stays in force.
  if (g_callbackControl == this) g_callbackControl = nullptr;
}

void KxControlProgress::SetProgress(double fraction) {
  if (const auto percent = KxProgressPercent(fraction)) {
    SHORT cancel = 0;
    if (m_events) m_events->FireProgressBarPercent(static_cast<SHORT>(*percent), cancel);
    if (const KxProgressCallback callback = ExportProgressCallback()) callback(*percent);
    // The export callback has already run, so a cancel holds back only the pane.
    if (cancel != 0) return;
  }
  if (m_enableProgress != 0 && m_pane && m_pane->IsPaneVisible()) m_pane->ShowProgress(fraction);
}

void KxControlProgress::SetProgressBarPercent(double fraction) {
  const auto percent = KxProgressPercent(fraction);
  if (!percent || !m_events) return;
  SHORT cancel = 0;
  m_events->FireProgressBarPercent(static_cast<SHORT>(*percent), cancel);
}

KxControlProgress* CallbackControl() { return g_callbackControl; }

void SetCallbackControl(KxControlProgress* road) { g_callbackControl = road; }

void FileProgressCallback(WORD percent) {
  // Converts back to a fraction: 50 becomes 0.5.
  if (g_callbackControl) g_callbackControl->SetProgress(static_cast<double>(percent) / 100.0);
}
