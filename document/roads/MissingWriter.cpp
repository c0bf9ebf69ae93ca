#include "document/roads/MissingWriter.h"

#include "document/DataBase.h"

void KxReportWriterNotInstalled(CQUARNDataBase& document, const CString& kind) {
  document.GetRootDocument()->GetFileRoads().ReportMissingWriter(u"no " + kind + u" writer is installed");
}

void KxReportWriterNotBuilt(CQUARNDataBase& document, const CString& kind) {
  document.GetRootDocument()->GetFileRoads().ReportMissingWriter(u"no " + kind + u" writer is part of this build");
}

void KxReportNoWriterForKind(CQUARNDataBase& document) {
  document.GetRootDocument()->GetFileRoads().ReportMissingWriter(u"no writer of this kind of file is installed");
}
