#pragma once

// What the progress road reports to besides the export callback. The real
// control implements both hooks; a road without them fires no event and
// moves no status bar.

#include "platform/win32/Types.h"

// The control's ProgressBarPercent event (dispatch id 3009: percent, Cancel by
// reference), fired by the control's firing pattern: an implementation that
// cannot fire (no window, events frozen) leaves cancel as it is.
class KxProgressEvents {
 public:
  virtual void FireProgressBarPercent(SHORT percent, SHORT& cancel) = 0;

 protected:
  ~KxProgressEvents() = default;
};

// The status bar's progress pane (pane -1).
class KxProgressPane {
 public:
  // The status bar's window exists and is visible.
  virtual bool IsPaneVisible() const = 0;
  virtual void ShowProgress(double fraction) = 0;

 protected:
  ~KxProgressPane() = default;
};
