#include "document/project/DrawingPackage.h"

#include "core/util/PathNames.h"
#include "document/DataBase.h"

namespace {

bool IsListed(const CStringArray& files, const CString& entry) {
  for (INT_PTR i = 0; i < files.GetSize(); ++i) {
    if (files[i].CompareNoCase(entry) == 0) return true;
  }
  return false;
}

// The drawing saved as folder/entry through the save road, which picks the
// writer by the extension.
int ExportDrawingEntry(CQUARNDataBase& document, CStringArray& files, const CString& entry, const CString& folder,
                       int code) {
  if (IsListed(files, entry)) return 0;
  document.SetFileVersion(code);
  if (!document.SaveDocument(folder + u"/" + entry)) return 0;
  files.Add(entry);
  return 1;
}

}  // namespace

CString KxChangeExtension(const CString& path, const CString& extension) {
  CString title = path;
  KxGetFileTitle(title, TRUE);
  return title + extension;
}

int ExportReferencedDrawing(CQUARNDataBase& document, KxDocumentControl* control, const CString& /*source*/,
                            const CString& /*name*/, CStringArray& files, const CString& folder,
                            const CString& extension, int code, int /*mode*/) {
  if (control) return 0;
  const CString& fileName = document.GetFileName();
  const CString base = KxChangeExtension(fileName.IsEmpty() ? CString(u"BasicDrawing") : fileName, extension);
  return ExportDrawingEntry(document, files, base, folder, code);
}
