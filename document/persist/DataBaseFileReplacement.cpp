#include "document/persist/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "core/util/NativePath.h"
#include "document/persist/FileContainer.h"
#include "platform/mfc/FileException.h"
#include "platform/win32/ProcessOwnedNames.h"
#include "typelib/generated/fileerrors_constants.h"

namespace kxfile {

namespace {

constexpr int kNameAttempts = 64;
constexpr char kStemEnd[] = ".qnsave-";
constexpr char kSuffix[] = ".tmp";
// Room for the dot, the stem's end, a process id, a unique part and the
// suffix within the longest file name a folder takes.
constexpr std::size_t kLongestTargetPart = 200;

// The part of every temporary name of one target: a dot (hidden, as such
// files should be), the target's file name (cut short at a character when
// long) and ".qnsave-".
std::string Stem(const std::filesystem::path& target) {
  std::string name = target.filename().string();
  if (name.size() > kLongestTargetPart) {
    std::size_t cut = kLongestTargetPart;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return "." + name + kStemEnd;
}

// "<stem><process id>-<random>.tmp": the process id lets a later save of the
// same target know that the process that left it is gone.
std::string UniqueName(const std::string& stem) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  char unique[16];
  std::snprintf(unique, sizeof unique, "%012llX", static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
  return quarn::ProcessOwnedName(stem, unique, kSuffix);
}

// A link is followed, so that the file it names is replaced, not the link.
std::filesystem::path ResolveTarget(const CString& target) {
  const auto native = KxToNativePath(target);
  if (!native || native->empty() || !native->has_filename()) {
    AfxThrowFileException(CFileException::badPath, EINVAL, target);
  }
  std::error_code error;
  std::filesystem::path resolved = *native;
  if (std::filesystem::is_symlink(resolved, error)) {
    resolved = std::filesystem::weakly_canonical(resolved, error);
    if (error) CFileException::ThrowOsError(error.value(), target);
  }
  return resolved;
}

// Only a regular file is replaced: a folder, a device, a pipe or a socket
// under the name stays what it is, and so does a file its user may not
// write (one without any write permission counts as such for every user,
// the superuser included).
void RefuseUnfitTarget(const std::filesystem::path& target, const CString& name) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) return;  // a new file
  if (S_ISDIR(existing.st_mode)) AfxThrowFileException(CFileException::accessDenied, EISDIR, name);
  if (!S_ISREG(existing.st_mode)) AfxThrowFileException(CFileException::accessDenied, EINVAL, name);
  if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
    throw FileErrorException(KX_ERR_FILE_READONLY);
  }
}

// The replaced file's owner and group, where this process may give them.
void KeepOwner(int descriptor, const struct stat& existing) {
  if (existing.st_uid == ::geteuid() && existing.st_gid == ::getegid()) return;
  if (::fchown(descriptor, existing.st_uid, existing.st_gid) == 0) return;
  // The group alone may still be ours to give (one the saver belongs to);
  // otherwise the new file keeps the saver's, as any new file would.
  const int groupOnly = ::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
  static_cast<void>(groupOnly);
}

// Durability of the rename itself; a folder that cannot be synchronised
// still holds the renamed file.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

FileReplacement::FileReplacement(const CString& target) : m_targetName(target), m_target(ResolveTarget(target)) {
  RefuseUnfitTarget(m_target, target);
  const std::filesystem::path folder = FolderOf(m_target);
  const std::string stem = Stem(m_target);
  // What a save of this target left when its process died is of no use.
  quarn::RemoveLeftoverFiles(folder, stem, kSuffix);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::filesystem::path candidate = folder / UniqueName(stem);
    // 0666: the umask (and a default ACL of the folder) act as on any new file.
    const int descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      m_temporary = candidate;
      m_file.Adopt(descriptor, CString::FromUtf8(candidate.string()));
      return;
    }
    const int failure = errno;
    if (failure == EEXIST || failure == EINTR) continue;
    // With O_CREAT only a missing folder is "not found".
    if (failure == ENOENT || failure == ENOTDIR) AfxThrowFileException(CFileException::badPath, failure, target);
    CFileException::ThrowOsError(failure, target);
  }
  AfxThrowFileException(CFileException::genericException, EEXIST, target);
}

void FileReplacement::CheckTarget(const CString& target) { RefuseUnfitTarget(ResolveTarget(target), target); }

FileReplacement::~FileReplacement() {
  if (m_committed || m_temporary.empty()) return;
  m_file.Abort();
  ::unlink(m_temporary.c_str());
}

void FileReplacement::Commit() {
  m_file.Flush();
  struct stat existing {};
  const bool replacing = ::stat(m_target.c_str(), &existing) == 0;
  // What took the name since the save began is not replaced either.
  if (replacing && !S_ISREG(existing.st_mode)) {
    AfxThrowFileException(CFileException::accessDenied, EINVAL, m_targetName);
  }
  if (replacing) {
    // The owner first: a change of owner clears the set-id bits the mode
    // then puts back.
    KeepOwner(m_file.Descriptor(), existing);
    if (::fchmod(m_file.Descriptor(), existing.st_mode & 07777) != 0) {
      CFileException::ThrowOsError(errno, m_targetName);
    }
  }
  m_file.Close();
  if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) CFileException::ThrowOsError(errno, m_targetName);
  m_committed = true;
  SyncFolder(FolderOf(m_target));
}

const std::filesystem::path& FileReplacement::HandOverByName() {
  m_file.Close();
  return m_temporary;
}

void FileReplacement::CommitWrittenByName() {
  m_file.Abort();
  const int descriptor = ::open(m_temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) CFileException::ThrowOsError(errno, m_targetName);
  m_file.Adopt(descriptor, CString::FromUtf8(m_temporary.string()));
  struct stat written {};
  if (::fstat(descriptor, &written) != 0) CFileException::ThrowOsError(errno, m_targetName);
  if (!S_ISREG(written.st_mode)) AfxThrowFileException(CFileException::accessDenied, EINVAL, m_targetName);
  Commit();
}

}  // namespace kxfile
