#include "core/util/PathNames.h"

#include <algorithm>

int KxLastSeparator(const CString& path) { return std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/')); }

CString KxGetFolder(const CString& path, BOOL dropSeparator) {
  const int separator = KxLastSeparator(path);
  if (separator < 0) return CString();
  return path.Left(dropSeparator ? separator : separator + 1);
}

void KxGetFileTitle(CString& path, BOOL dropExtension) {
  const int separator = KxLastSeparator(path);
  if (separator >= 0) path = path.Mid(separator + 1);
  if (dropExtension) {
    const int dot = path.ReverseFind(u'.');
    if (dot >= 0) path = path.Left(dot);
  }
}

void KxSplitPath(const CString& path, CString& drive, CString& folder, CString& name, CString& extension) {
  CString rest = path;  // copied first: path may be one of the outputs
  drive.Empty();
  folder.Empty();
  name.Empty();
  extension.Empty();

  const int dot = rest.ReverseFind(u'.');
  if (dot >= 0) {
    extension = rest.Mid(dot);
    rest = rest.Left(dot);
  }
  const int colon = rest.Find(u':');
  if (colon >= 0) {
    drive = rest.Left(colon + 1);
    rest = rest.Mid(colon + 1);
  }
  const int separator = KxLastSeparator(rest);
  if (separator >= 0) {
    folder = rest.Left(separator + 1);
    rest = rest.Mid(separator + 1);
  }
  name = rest;
}
