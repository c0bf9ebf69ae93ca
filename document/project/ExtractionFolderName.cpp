// MakeExtractionFolder and MakePackageFolder: the fresh folder a project is
// unpacked into or packed from, beside the project file.

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <string>

#include "core/util/NativePath.h"
#include "core/util/PathNames.h"
#include "document/project/ProjectFile.h"
#include "document/project/WorkFolderMark.h"

namespace {

bool MakeWorkFolder(const CString& path, CString& folder, bool marked) {
  if (path.IsEmpty()) return false;
  CString title = path;
  KxGetFileTitle(title, TRUE);
  // The extension is cut from the file name only: a dot in a folder name is
  // no extension.
  const CString base = KxGetFolder(path, FALSE) + title;
  for (int number = 0; number < INT_MAX; ++number) {
    CString candidate = base;
    candidate += u'_';
    candidate += std::to_string(number).c_str();
    const auto native = KxToNativePath(candidate);
    if (!native) return false;
    // mkdir fails on any existing name, a dangling link included, so the
    // folder is always new and always ours alone. One left by a read or save
    // that died is cleared and its name used again.
    bool made = ::mkdir(native->c_str(), 0700) == 0;
    int failure = made ? 0 : errno;
    if (failure == EEXIST && KxIsLeftoverWorkFolder(*native) && KxClearLeftoverWorkFolder(*native)) {
      made = ::mkdir(native->c_str(), 0700) == 0;
      failure = made ? 0 : errno;
    }
    if (made) {
      if (marked && !KxMarkWorkFolder(*native)) {
        ::rmdir(native->c_str());
        return false;
      }
      folder = CString::FromUtf8(native->string());
      return true;
    }
    if (failure != EEXIST) return false;
  }
  return false;
}

}  // namespace

bool MakeExtractionFolder(const CString& path, CString& folder) { return MakeWorkFolder(path, folder, false); }

bool MakePackageFolder(const CString& path, CString& folder) { return MakeWorkFolder(path, folder, true); }
