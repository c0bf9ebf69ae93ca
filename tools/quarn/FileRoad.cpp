/*
 * Ends an open or save in one place, so that commands only have to test the result and return.
 */
#include "tools/quarn/FileRoad.h"

#include "tools/quarn/FileFailure.h"

bool KxFinishFileRoad(const KxFileFailure& failure, std::string_view action, std::string_view path,
                      const KxDrawingSession& drawing, KxTerminalProgress* progress, const KxHostStreams& streams) {
  if (failure) {
    // The progress line ends first, so the message starts on a line of its own.
    KxEndProgressLine(progress);
    KxReportFileFailure(streams.err, action, path, *failure, drawing.FailureReason());
    return false;
  }
  KxCompleteProgressLine(progress);
  return true;
}
