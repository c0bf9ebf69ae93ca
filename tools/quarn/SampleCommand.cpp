#include "tools/quarn/SampleCommand.h"

#include "tools/quarn/FileFailure.h"
#include "tools/quarn/HostDocument.h"
#include "tools/quarn/SampleDrawing.h"

int KxRunSample(const std::string& output, const KxHostStreams& streams) {
  KxHostDocument host(streams);
  CQUARNDataBase& document = host.Document();
  KxBuildSampleDrawing(document);
  const bool saved = document.SaveDocument(CString::FromUtf8(output)) != 0;
  host.EndProgressLine();
  if (!saved) {
    KxReportFileFailure(streams.err, "save", output, document.GetFileError());
    return 1;
  }
  return 0;
}
