/*
 * Ties an optional terminal progress display to a headless control; without progress m_progress
 * stays null and EndProgressLine does nothing.
 */
#include "tools/quarn/HostDocument.h"

KxHostDocument::KxHostDocument(const KxHostStreams& streams) {
  if (streams.showProgress) {
    m_progress = std::make_unique<KxTerminalProgress>(streams.err);
    m_control.GetProgress().SetPane(m_progress.get());
    m_control.SetEnableProgress(1);
  }
}

// The control is destroyed before m_progress, so its pane pointer is cleared first.
KxHostDocument::~KxHostDocument() { m_control.GetProgress().SetPane(nullptr); }

void KxHostDocument::EndProgressLine() {
  if (m_progress) m_progress->Finish();
}
