/*
 * Tells work folders in use from abandoned ones by the process id in a mark file's name. A folder
 * is marked while in use and unmarked when released. A later process tests it with
 * KxIsLeftoverWorkFolder before calling KxClearLeftoverWorkFolder, which does not check the marks
 * itself.
 */
#include "document/project/WorkFolderMark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "platform/win32/ProcessOwnedNames.h"

namespace {

constexpr char kMarkStem[] = ".qnwork-";
constexpr char kClearingStem[] = ".qnclear-";

std::filesystem::path OwnMark(const std::filesystem::path& folder) {
  return folder / quarn::ProcessOwnedName(kMarkStem, "", "");
}

}  // namespace

bool KxMarkWorkFolder(const std::filesystem::path& folder) {
  // O_EXCL makes an existing mark of this process a failure instead of reusing it.
  const int descriptor = ::open(OwnMark(folder).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

void KxUnmarkWorkFolder(const std::filesystem::path& folder) noexcept {
  try {
    ::unlink(OwnMark(folder).c_str());
  } catch (const std::bad_alloc&) {
    // Without memory for the name the mark stays; the folder goes with the
    // process's end, as a leftover.
  }
}

bool KxIsLeftoverWorkFolder(const std::filesystem::path& folder) {
  struct stat status {};
  // lstat does not follow a link, so a link to a folder is rejected here.
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  bool marked = false;
  std::error_code error;
  for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
       entries.increment(error)) {
    const std::optional<pid_t> owner = quarn::OwnerOfName(entries->path().filename().string(), kMarkStem, "");
    if (!owner) continue;
    // One running owner decides: marks of two dead processes and one live one still give false.
    if (!quarn::IsProcessGone(*owner)) return false;
    marked = true;
  }
  // A listing that broke off may have missed a live owner's mark, so an error counts as not
  // leftover.
  return marked && !error;
}

bool KxClearLeftoverWorkFolder(const std::filesystem::path& folder) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  const std::filesystem::path taken =
      folder.parent_path() / quarn::ProcessOwnedName(std::string(kClearingStem) + folder.filename().string() + "-",
                                                     std::to_string(generator() & 0xFFFFFFFF), "");
  // The new name has the same parent, so the rename is a single step. A second process finds the
  // old name gone and gets false.
  if (::rename(folder.c_str(), taken.c_str()) != 0) return false;
  std::error_code ignored;  // what cannot be removed stays under the taken name, out of the way
  std::filesystem::remove_all(taken, ignored);
  return true;
}
