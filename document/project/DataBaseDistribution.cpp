// The distribution package of the drawing: the drawing and the files it
// refers to, written into a folder by the package worker.

#include "document/DataBase.h"
#include "document/project/DrawingPackage.h"
#include "document/project/PackageFolder.h"

int CQUARNDataBase::ExportDistributionPackage(const CString& folder, const CString& extension, int code,
                                              CStringArray& files) {
  KxPackageFolder package(folder, extension, code, files);
  return KxExportDrawingPackage(*this, GetFileName(), package);
}
