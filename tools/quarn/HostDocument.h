#pragma once

// One headless control with its document, set up the way a host command
// uses it: progress shown on the error stream when asked for.

#include <memory>

#include "control/headless/HeadlessControl.h"
#include "tools/quarn/HostStreams.h"
#include "tools/quarn/TerminalProgress.h"

class KxHostDocument {
 public:
  explicit KxHostDocument(const KxHostStreams& streams);
  ~KxHostDocument();
  KxHostDocument(const KxHostDocument&) = delete;
  KxHostDocument& operator=(const KxHostDocument&) = delete;

  CQUARNDataBase& Document() { return m_control.GetDocument(); }
  // Ends the current progress line before a message is printed.
  void EndProgressLine();

 private:
  std::unique_ptr<KxTerminalProgress> m_progress;  // before the control: outlives its use
  KxHeadlessControl m_control;
};
