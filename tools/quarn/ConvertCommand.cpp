#include "tools/quarn/ConvertCommand.h"

#include <ostream>

#include "control/exports/FileVersionName.h"
#include "platform/mfc/String.h"
#include "tools/quarn/FileFailure.h"
#include "tools/quarn/HostDocument.h"

int KxRunConvert(const KxConvertRequest& request, const KxHostStreams& streams) {
  KxNativeVersion version;
  if (request.versionName) {
    const CString name = CString::FromUtf8(*request.versionName);
    const auto named = KxNativeVersionFromName(std::u16string_view(name.GetString(), name.GetLength()));
    if (!named) {
      streams.err << "quarn: unknown version name '" << *request.versionName
                  << "' (QNB301 ... QNB308, QNB400 ... QNB406, QNB500, QNB501)\n";
      return 2;
    }
    version = *named;
  }

  KxHostDocument host(streams);
  CQUARNDataBase& document = host.Document();
  if (!document.OpenFileGuarded(CString::FromUtf8(request.input), 0, 0)) {
    host.EndProgressLine();
    KxReportFileFailure(streams.err, "open", request.input, document.GetFileError());
    return 1;
  }
  document.SetNativeVersion(version.major, version.minor);
  document.SetFileError(0);
  if (!document.SaveDocument(CString::FromUtf8(request.output))) {
    host.EndProgressLine();
    KxReportFileFailure(streams.err, "save", request.output, document.GetFileError());
    return 1;
  }
  host.EndProgressLine();
  return 0;
}
