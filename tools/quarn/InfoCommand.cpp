/*
 * Opens a drawing, gathers one summary and prints it as JSON or text; both forms are written from
 * the same data.
 */
#include "tools/quarn/InfoCommand.h"

#include <memory>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileRoad.h"
#include "tools/quarn/SummaryOutput.h"
#include "tools/quarn/TerminalProgress.h"

int KxRunInfo(const KxInfoRequest& request, const KxHostStreams& streams) {
  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  // The session is given a raw pointer to the progress display, so the display is declared first
  // and destroyed last.
  KxDrawingSession drawing(progress.get());
  if (!KxFinishFileRoad(drawing.Open(request.file), "open", request.file, drawing, progress.get(), streams)) return 1;
  const KxDrawingSummary summary = drawing.Summarize(request.file);
  if (request.json) {
    KxWriteSummaryJson(summary, streams.out);
  } else {
    KxWriteSummaryText(summary, streams.out);
  }
  return 0;
}
