#include "tools/quarn/TerminalProgress.h"

#include <ostream>

#include "control/progress/ProgressPercent.h"

void KxTerminalProgress::ShowProgress(double fraction) {
  const auto percent = KxProgressPercent(fraction);
  // A road reports 0 when it finishes: that is no step back to show.
  if (!percent || *percent == 0 || *percent == m_lastPercent) return;
  m_lastPercent = *percent;
  m_out << "\r " << *percent << '%' << std::flush;
  m_lineOpen = true;
}

void KxTerminalProgress::Complete() {
  // Roads report their last step below the end, and a small file none.
  if (m_lastPercent != 100) m_out << "\r 100%";
  m_lineOpen = true;
  Finish();
}

void KxTerminalProgress::Finish() {
  if (m_lineOpen) m_out << '\n' << std::flush;
  m_lineOpen = false;
  m_lastPercent = -1;
}

std::unique_ptr<KxTerminalProgress> KxMakeTerminalProgress(const KxHostStreams& streams) {
  if (!streams.showProgress) return nullptr;
  return std::make_unique<KxTerminalProgress>(streams.err);
}

void KxEndProgressLine(KxTerminalProgress* progress) {
  if (progress) progress->Finish();
}

void KxCompleteProgressLine(KxTerminalProgress* progress) {
  if (progress) progress->Complete();
}
