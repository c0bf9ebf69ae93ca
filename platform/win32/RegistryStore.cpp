/*
 * Mirrors the registry file as a tree in memory and keeps a table of open handles beside it. Read
 * and Change take mutex_, let Refresh reload the file if its path or state differs, then pass the
 * tree to a callback. Change works on a copy, which Persist writes out before it replaces root_.
 * System keys are grafted over the tree after a load and cut out again before a write. Handles
 * have their own lock and hold paths, not pointers into the tree, so they outlast a reload.
 */
#include "platform/win32/RegistryStore.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/RegistryText.h"
#include "platform/win32/Settings.h"
#include "platform/win32/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>

namespace quarn::registry {
namespace {

constexpr std::array kRoots = {kClassesRoot, kCurrentUser, kLocalMachine, kUsers};

// Adds the root names a loaded tree lacks. Serialize leaves out empty roots, so they have to be
// made again after a load.
void EnsureRoots(Key& root) {
  for (const auto name : kRoots) {
    bool created = false;
    root.SubkeyOrNew(name, created);
  }
}

// The folders of the store hold the user's settings: private to the user.
bool MakePrivateFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return true;
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  // Parents come first, since mkdir makes one level only. The recursion ends at a folder that
  // exists or at the empty parent of a relative path.
  if (!MakePrivateFolders(folder.parent_path())) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteFileDurably(const std::filesystem::path& path, std::string_view text) {
  // Without O_CREAT the file must already exist; Persist passes the temporary file it has just
  // created.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // close stands on the left of && so that the descriptor is released even after a failed write.
  return ::close(fd) == 0 && written;
}

// Makes the rename itself durable; a folder that cannot be synced (some file
// systems refuse) still holds the new file, so this is not a failure.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Store& Store::Instance() {
  static Store store;
  return store;
}

Store::FileState Store::StateOf(const std::filesystem::path& file) {
  if (file.empty()) return {};
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {true, info.st_dev, info.st_ino, info.st_size,
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void Store::Refresh() {
  const auto file = settings::RegistryFile();
  if (loaded_ && file == file_ && StateOf(file) == state_) return;
  file_ = file;
  Load();
}

void Store::Load() {
  loaded_ = true;
  damaged_ = false;
  root_ = Key{};
  // The state is taken before the text is read: a file replaced in between then differs at the
  // next Refresh and is loaded again.
  state_ = StateOf(file_);
  if (state_.exists) {
    std::optional<Key> parsed;
    if (static_cast<std::uintmax_t>(state_.size) <= kMaxFileSize) {
      std::ifstream in(file_, std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      if (!in.bad()) parsed = Parse(text);
    }
    if (parsed) {
      root_ = std::move(*parsed);
    } else {
      damaged_ = true;
    }
  }
  EnsureRoots(root_);
  GraftSystemKeys();
}

void Store::GraftSystemKeys() {
  for (SystemKey& system : system_) {
    // The result is kept for later loads. provide runs with mutex_ held, so it must not call Read
    // or Change itself.
    if (!system.key) system.key = system.provide();
    Key* at = &root_;
    for (const auto& name : system.path) {
      bool created = false;
      at = &at->SubkeyOrNew(name, created);
    }
    at->values = system.key->values;
    at->subkeys = system.key->subkeys;
  }
}

Key Store::WithoutSystemKeys(const Key& root) const {
  Key kept = root;
  for (const SystemKey& system : system_) {
    // An empty path has no last name to cut off: end() - 1 and back() below need at least one.
    if (system.path.empty()) continue;
    std::vector<std::u16string> parent(system.path.begin(), system.path.end() - 1);
    if (Key* at = Walk(kept, parent)) at->RemoveSubkey(system.path.back());
  }
  return kept;
}

void Store::SetSystemKey(std::vector<std::u16string> path, std::function<Key()> provide) {
  std::lock_guard lock(mutex_);
  system_.push_back({std::move(path), std::move(provide), std::nullopt});
  loaded_ = false;
}

LONG Store::Persist(const Key& root) {
  if (file_.empty()) return ERROR_CANTWRITE;  // no place for a store: reads see it empty
  const auto folder = file_.parent_path();
  if (!MakePrivateFolders(folder)) return ERROR_CANTWRITE;
  if (damaged_ && state_.exists) {
    auto aside = file_;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) return ERROR_CANTWRITE;  // never write over what could not be kept
    damaged_ = false;
  }
  std::error_code error;
  // The temporary file shares the folder of the target, so the rename stays within one file system
  // and replaces the file in one step.
  auto temporary = TemporaryFile::CreateIn(folder, ".registry-", error);
  if (!temporary) return ERROR_CANTWRITE;
  if (!WriteFileDurably(temporary->path(), Serialize(WithoutSystemKeys(root)))) return ERROR_CANTWRITE;
  std::filesystem::rename(temporary->path(), file_, error);
  if (error) return ERROR_CANTWRITE;
  temporary->Release();
  SyncFolder(folder);
  // Records the file just written as the known state, so the next Refresh does not reload it.
  state_ = StateOf(file_);
  return ERROR_SUCCESS;
}

// The callback runs under mutex_, which is not recursive: it must not call back into Read, Change
// or Forget.
LONG Store::Read(const std::function<LONG(const Key& root)>& reader) {
  std::lock_guard lock(mutex_);
  Refresh();
  return reader(root_);
}

LONG Store::Change(const std::function<LONG(Key& root)>& change) {
  std::lock_guard lock(mutex_);
  Refresh();
  Key changed = root_;
  const LONG result = change(changed);
  if (result != ERROR_SUCCESS || changed == root_) return result;
  const LONG written = Persist(changed);
  if (written == ERROR_SUCCESS) root_ = std::move(changed);
  return written;
}

HKEY Store::AddHandle(OpenKey key) {
  std::lock_guard lock(handlesMutex_);
  const ULONG_PTR token = nextHandle_;
  // Tokens run 0x1000, 0x1008, 0x1010 and so on; the number of a removed handle is not handed out
  // to the next key.
  nextHandle_ += 8;
  handles_.emplace(token, std::move(key));
  return reinterpret_cast<HKEY>(token);
}

std::optional<OpenKey> Store::FindHandle(HKEY key) {
  std::lock_guard lock(handlesMutex_);
  const auto found = handles_.find(reinterpret_cast<ULONG_PTR>(key));
  if (found == handles_.end()) return std::nullopt;
  return found->second;
}

bool Store::RemoveHandle(HKEY key) {
  std::lock_guard lock(handlesMutex_);
  return handles_.erase(reinterpret_cast<ULONG_PTR>(key)) == 1;
}

void Store::Forget() {
  std::lock_guard lock(mutex_);
  loaded_ = false;
  root_ = Key{};
}

}  // namespace quarn::registry
