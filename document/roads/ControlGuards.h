#pragma once

// Scoped states of the control around a file road; each does nothing for a
// document without a control.

#include "document/DataBaseControl.h"

// The wait cursor shows while a road runs.
class KxWaitCursor {
 public:
  explicit KxWaitCursor(KxDocumentControl* control) : m_control(control) {
    if (m_control) m_control->BeginWaitCursor();
  }
  ~KxWaitCursor() {
    if (m_control) m_control->EndWaitCursor();
  }
  KxWaitCursor(const KxWaitCursor&) = delete;
  KxWaitCursor& operator=(const KxWaitCursor&) = delete;

 private:
  KxDocumentControl* m_control;
};

// The view's timers rest while a reader runs, so that no timer work runs
// against a half-read drawing.
class KxViewTimersStopped {
 public:
  explicit KxViewTimersStopped(KxDocumentControl* control) : m_control(control) {
    if (m_control) m_control->StopViewTimers();
  }
  ~KxViewTimersStopped() {
    if (m_control) m_control->StartViewTimers();
  }
  KxViewTimersStopped(const KxViewTimersStopped&) = delete;
  KxViewTimersStopped& operator=(const KxViewTimersStopped&) = delete;

 private:
  KxDocumentControl* m_control;
};
