// MakeExtractionFolder and MakePackageFolder: the fresh folder a project is
// unpacked into or packed from, beside the project file.

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/util/NativePath.h"
#include "core/util/PathNames.h"
#include "document/project/ProjectFile.h"
#include "document/project/WorkFolderMark.h"
#include "platform/win32/Settings.h"

namespace {

// "<title>_<digits>": a name MakeWorkFolder gives for title.
bool IsNumberedName(std::string_view name, std::string_view title) {
  if (name.size() <= title.size() + 1 || name.substr(0, title.size()) != title || name[title.size()] != '_') {
    return false;
  }
  for (const char c : name.substr(title.size() + 1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Every folder of title's names in parent that a read or save of the same
// container left when its process died goes, whatever its number.
void ClearLeftovers(const std::filesystem::path& parent, const std::string& title) {
  std::error_code error;
  for (std::filesystem::directory_iterator entries(parent.empty() ? std::filesystem::path(".") : parent, error), end;
       !error && entries != end; entries.increment(error)) {
    const std::filesystem::path& candidate = entries->path();
    if (IsNumberedName(candidate.filename().string(), title) && KxIsLeftoverWorkFolder(candidate)) {
      KxClearLeftoverWorkFolder(candidate);
    }
  }
}

// A folder this process may make entries in. One without any write
// permission counts as not writable for every user, the superuser included.
bool IsWritableFolder(const std::filesystem::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return true;  // the attempt itself says why not
  return (status.st_mode & 0222) != 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The new folder "<parent>/<title>_<i>" for the first i that names nothing,
// mode 0700 and marked as this process's; nothing when none can be made.
// errno then says why.
std::optional<std::filesystem::path> MakeNumberedFolder(const std::filesystem::path& parent, const std::string& title) {
  ClearLeftovers(parent, title);
  for (int number = 0; number < INT_MAX; ++number) {
    const std::filesystem::path candidate = parent / (title + "_" + std::to_string(number));
    // mkdir fails on any existing name, a dangling link included, so the
    // folder is always new and always ours alone.
    if (::mkdir(candidate.c_str(), 0700) == 0) {
      if (!KxMarkWorkFolder(candidate)) {
        const int failure = errno;
        ::rmdir(candidate.c_str());
        errno = failure;
        return std::nullopt;
      }
      return candidate;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

// mayMoveAside: when the file's folder is not writable, the folder is made
// in the configured temporary folder instead.
bool MakeWorkFolder(const CString& path, CString& folder, bool mayMoveAside) {
  if (path.IsEmpty()) return false;
  CString title = path;
  KxGetFileTitle(title, TRUE);
  // The extension is cut from the file name only: a dot in a folder name is
  // no extension.
  const CString parentText = KxGetFolder(path, FALSE);
  const auto parent =
      parentText.IsEmpty() ? std::optional<std::filesystem::path>(std::filesystem::path()) : KxToNativePath(parentText);
  const auto titleName = KxToNativePath(title);
  if (!parent || !titleName || titleName->empty()) return false;
  const std::filesystem::path& beside = *parent;
  const std::string name = titleName->string();
  std::optional<std::filesystem::path> made;
  if (!mayMoveAside || IsWritableFolder(beside.empty() ? std::filesystem::path(".") : beside)) {
    made = MakeNumberedFolder(beside, name);
    const bool refused = errno == EACCES || errno == EPERM || errno == EROFS;
    if (!made && !(mayMoveAside && refused)) return false;
  }
  if (!made) made = MakeNumberedFolder(quarn::settings::TempFolder(), name);
  if (!made) return false;
  folder = CString::FromUtf8(made->string());
  return true;
}

}  // namespace

bool MakeExtractionFolder(const CString& path, CString& folder) { return MakeWorkFolder(path, folder, true); }

bool MakePackageFolder(const CString& path, CString& folder) { return MakeWorkFolder(path, folder, false); }
