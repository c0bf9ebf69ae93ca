#pragma once

// The host's progress display: the headless control's status-bar pane,
// printed as "\r 37%" steps on a stream (the host's stderr). Only changes of
// the whole percent are printed; Complete shows 100% and ends the line when a
// file was read or written, Finish ends a line that was begun.

#include <iosfwd>
#include <memory>

#include "control/progress/ProgressHooks.h"
#include "tools/quarn/HostStreams.h"

class KxTerminalProgress final : public KxProgressPane {
 public:
  explicit KxTerminalProgress(std::ostream& out) : m_out(out) {}
  ~KxTerminalProgress() { Finish(); }
  KxTerminalProgress(const KxTerminalProgress&) = delete;
  KxTerminalProgress& operator=(const KxTerminalProgress&) = delete;

  bool IsPaneVisible() const override { return true; }
  void ShowProgress(double fraction) override;
  void Complete();
  void Finish();

 private:
  std::ostream& m_out;
  int m_lastPercent = -1;
  bool m_lineOpen = false;
};

// The progress line of a command: on the error stream when progress is shown,
// none otherwise.
std::unique_ptr<KxTerminalProgress> KxMakeTerminalProgress(const KxHostStreams& streams);
// Ends the line before a message is printed; nothing without a line.
void KxEndProgressLine(KxTerminalProgress* progress);
// A file was read or written: 100% ends its line; nothing without progress.
void KxCompleteProgressLine(KxTerminalProgress* progress);
