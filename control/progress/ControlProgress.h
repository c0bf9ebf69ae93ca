#pragma once

// The control's progress road: what a file road's SetProgress turns into (the
// ProgressBarPercent event, the exports' callback, the status bar's progress
// pane), and the plain callback converter libraries are handed
// (FileProgressCallback, through the module-wide CallbackControl).
//
// The control owns one and hands it its hooks; the road does not own them.

#include "control/progress/ProgressHooks.h"
#include "platform/win32/Types.h"

class KxControlProgress {
 public:
  KxControlProgress() = default;
  // A road that goes stops being the CallbackControl.
  ~KxControlProgress();
  KxControlProgress(const KxControlProgress&) = delete;
  KxControlProgress& operator=(const KxControlProgress&) = delete;

  // Null: no events, no status bar.
  void SetEvents(KxProgressEvents* events) { m_events = events; }
  void SetPane(KxProgressPane* pane) { m_pane = pane; }

  // EnableProgress: 0 after construction; gates the status-bar step only.
  DWORD GetEnableProgress() const { return m_enableProgress; }
  void SetEnableProgress(DWORD enable) { m_enableProgress = enable; }

  // A file road advanced to fraction (0 to 1; 0 when it finished). For a
  // percent 0..100: the event, then the export callback; a host's non-zero
  // cancel then skips the status bar for this step only. The operation itself
  // is never stopped.
  void SetProgress(double fraction);

  // The automation method (dispatch 300): the event alone, cancel unread.
  void SetProgressBarPercent(double fraction);

 private:
  KxProgressEvents* m_events = nullptr;
  KxProgressPane* m_pane = nullptr;
  DWORD m_enableProgress = 0;
};

// The road the two converter callbacks serve (CallbackControl), or null.
KxControlProgress* CallbackControl();
void SetCallbackControl(KxControlProgress* road);

// Percent from a converter library: the CallbackControl's SetProgress with
// percent / 100; nothing without one.
void FileProgressCallback(WORD percent);
