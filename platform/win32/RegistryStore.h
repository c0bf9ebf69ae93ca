#pragma once

// The process's view of the registry file (QUARN_REGISTRY_FILE). Each call looks
// at the file first and reads it again when it changed, so that another process
// or a test that points the setting elsewhere is seen at once. Every change is
// written through at once: the whole store to a temporary file beside the
// registry file, then renamed over it, so a crash leaves the old or the new file,
// never half of one. A file that is missing or damaged is an empty store; a
// damaged one is moved aside to "<file>.damaged" before the first write, so
// what it held is not lost.

#include "platform/win32/RegistryTree.h"
#include "platform/win32/RegistryTypes.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quarn::registry {

// The root names under which the predefined keys keep their trees.
inline constexpr std::u16string_view kClassesRoot = u"HKEY_CLASSES_ROOT";
inline constexpr std::u16string_view kCurrentUser = u"HKEY_CURRENT_USER";
inline constexpr std::u16string_view kLocalMachine = u"HKEY_LOCAL_MACHINE";
inline constexpr std::u16string_view kUsers = u"HKEY_USERS";

// Files above this size are not read: they are taken as damaged.
inline constexpr std::uintmax_t kMaxFileSize = 64u << 20;

struct OpenKey {
  std::vector<std::u16string> path;  // from the root name down
  REGSAM access = 0;
};

class Store {
 public:
  static Store& Instance();

  // The tree as the file holds it now, under the store's lock.
  LONG Read(const std::function<LONG(const Key& root)>& reader);

  // Runs change over a copy of the tree; when it returns ERROR_SUCCESS and the
  // copy differs, the copy is written to the file and, once written, kept. A
  // failed write leaves the store and the file as they were (ERROR_CANTWRITE).
  LONG Change(const std::function<LONG(Key& root)>& change);

  HKEY AddHandle(OpenKey key);
  std::optional<OpenKey> FindHandle(HKEY key);
  bool RemoveHandle(HKEY key);

  // Drops what is held in memory; the next call reads the file again.
  void Forget();

  // A key the platform answers itself (such as the list of installed fonts):
  // every view of the store shows what provide gives at path, in place of
  // whatever the file holds there, and it is never written to the file.
  // provide runs once, when the store is next read.
  void SetSystemKey(std::vector<std::u16string> path, std::function<Key()> provide);

 private:
  struct FileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileState&) const = default;
  };

  static FileState StateOf(const std::filesystem::path& file);
  void Refresh();
  void Load();
  LONG Persist(const Key& root);

  struct SystemKey {
    std::vector<std::u16string> path;
    std::function<Key()> provide;
    std::optional<Key> key;
  };
  void GraftSystemKeys();
  Key WithoutSystemKeys(const Key& root) const;

  std::mutex mutex_;
  std::vector<SystemKey> system_;
  bool loaded_ = false;
  bool damaged_ = false;
  std::filesystem::path file_;
  FileState state_;
  Key root_;

  std::mutex handlesMutex_;
  std::unordered_map<ULONG_PTR, OpenKey> handles_;
  ULONG_PTR nextHandle_ = 0x1000;
};

}  // namespace quarn::registry
