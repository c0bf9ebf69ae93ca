#include "tools/quarn/InfoCommand.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>

#include "tools/quarn/DrawingSummary.h"
#include "tools/quarn/FileFailure.h"
#include "tools/quarn/FileHeaderPeek.h"
#include "tools/quarn/HostDocument.h"
#include "tools/quarn/SummaryOutput.h"

namespace {

bool IsNativeFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension == ".QNB" || extension == ".QNW";
}

}  // namespace

int KxRunInfo(const KxInfoRequest& request, const KxHostStreams& streams) {
  KxHostDocument host(streams);
  CQUARNDataBase& document = host.Document();
  const bool opened = document.OpenFileGuarded(CString::FromUtf8(request.file), 0, 0) != 0;
  host.EndProgressLine();
  if (!opened) {
    KxReportFileFailure(streams.err, "open", request.file, document.GetFileError());
    return 1;
  }
  const std::filesystem::path path(request.file);
  const auto header = IsNativeFile(path) ? KxPeekFileHeader(path) : std::nullopt;
  const KxDrawingSummary summary = KxSummarizeDrawing(request.file, header, document);
  if (request.json) {
    KxWriteSummaryJson(summary, streams.out);
  } else {
    KxWriteSummaryText(summary, streams.out);
  }
  return 0;
}
