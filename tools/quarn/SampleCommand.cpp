#include "tools/quarn/SampleCommand.h"

#include <memory>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileFailure.h"
#include "tools/quarn/TerminalProgress.h"

int KxRunSample(const std::string& output, const KxHostStreams& streams) {
  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  KxDrawingSession drawing(progress.get());
  drawing.MakeSample();
  const KxFileFailure failure = drawing.Save(output);
  if (failure) {
    KxEndProgressLine(progress.get());
    KxReportFileFailure(streams.err, "save", output, *failure, drawing.FailureReason());
    return 1;
  }
  KxCompleteProgressLine(progress.get());
  return 0;
}
