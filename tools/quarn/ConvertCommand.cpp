#include "tools/quarn/ConvertCommand.h"

#include <memory>
#include <ostream>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/FileFailure.h"
#include "tools/quarn/TerminalProgress.h"

int KxRunConvert(const KxConvertRequest& request, const KxHostStreams& streams) {
  KxNativeVersion version;
  if (request.versionName) {
    const auto named = KxNativeVersionNamed(*request.versionName);
    if (!named) {
      streams.err << "quarn: unknown version name '" << *request.versionName
                  << "' (QNB301 ... QNB308, QNB400 ... QNB406, QNB500, QNB501)\n";
      return 2;
    }
    version = *named;
  }

  const std::unique_ptr<KxTerminalProgress> progress = KxMakeTerminalProgress(streams);
  KxDrawingSession drawing(progress.get());
  if (const KxFileFailure failure = drawing.Open(request.input)) {
    KxEndProgressLine(progress.get());
    KxReportFileFailure(streams.err, "open", request.input, *failure, drawing.FailureReason());
    return 1;
  }
  const KxFileFailure failure = drawing.Save(request.output, version);
  KxEndProgressLine(progress.get());
  if (failure) {
    KxReportFileFailure(streams.err, "save", request.output, *failure, drawing.FailureReason());
    return 1;
  }
  return 0;
}
