/*
 * Turns the lack of a writer into an unsupported-type error with a worded reason, stored on the
 * root document whichever document the save began from.
 */
#include "document/roads/MissingWriter.h"

#include "document/DataBase.h"
#include "document/convert/ConverterBridge.h"
#include "document/formats/SaveVersions.h"
#include "typelib/generated/fileerrors_constants.h"

void KxReportWriterNotInstalled(CQUARNDataBase& document, const CString& kind) {
  KxFileRoads::Of(*document.GetRootDocument()).ReportMissingWriter(u"no " + kind + u" writer is installed");
}

void KxReportWriterNotBuilt(CQUARNDataBase& document, const CString& kind) {
  KxFileRoads::Of(*document.GetRootDocument()).ReportMissingWriter(u"no " + kind + u" writer is part of this build");
}

void KxReportNoWriterForKind(CQUARNDataBase& document) {
  KxFileRoads::Of(*document.GetRootDocument()).ReportMissingWriter(u"no writer of this kind of file is installed");
}

int KxSaveByHostOrReport(CQUARNDataBase& document, const CString& path) {
  if (KxSaveByHostConversion(&document, path, KxCaddefault)) return 1;
  // A cause already recorded is kept, and the missing writer is reported only while the code is
  // still none. An error left over from an earlier operation would therefore suppress this report.
  if (document.GetFileError() == KX_ERR_FILE_NONE) KxReportNoWriterForKind(document);
  return 0;
}
