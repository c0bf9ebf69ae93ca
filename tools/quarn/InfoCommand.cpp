#include "tools/quarn/InfoCommand.h"

#include <memory>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileFailure.h"
#include "tools/quarn/SummaryOutput.h"
#include "tools/quarn/TerminalProgress.h"

int KxRunInfo(const KxInfoRequest& request, const KxHostStreams& streams) {
  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  KxDrawingSession drawing(progress.get());
  const KxFileFailure failure = drawing.Open(request.file);
  if (failure) {
    KxEndProgressLine(progress.get());
    KxReportFileFailure(streams.err, "open", request.file, *failure, drawing.FailureReason());
    return 1;
  }
  KxCompleteProgressLine(progress.get());
  const KxDrawingSummary summary = drawing.Summarize(request.file);
  if (request.json) {
    KxWriteSummaryJson(summary, streams.out);
  } else {
    KxWriteSummaryText(summary, streams.out);
  }
  return 0;
}
