/*
 * Turns one folder path into a descriptor and does its creating and deleting of members relative
 * to it. Opening happens in the constructor, which never reports a failure itself: the error waits
 * until the first member is asked for. Each member is listed at creation, written in pieces and
 * then closed, and the lists drive the clean-up in the destructor.
 */
#include "document/project/ExtractionFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <new>

#include "core/util/NativePath.h"
#include "document/project/WorkFolderMark.h"
#include "platform/mfc/FileException.h"

KxExtractionFolder::KxExtractionFolder(const CString& folder) : m_folder(folder) {
  const auto native = KxToNativePath(folder);
  if (!native) {
    m_openError = EINVAL;
    return;
  }
  // A link as the last path component, or anything but a folder, makes the open fail, and errno is
  // kept for CreateMember to raise.
  m_descriptor = ::open(native->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (m_descriptor < 0) m_openError = errno;
}

KxExtractionFolder::~KxExtractionFolder() {
  // Removal must come before the close, since the members are unlinked through the descriptor.
  if (!m_kept) RemoveAll();
  if (m_descriptor >= 0) ::close(m_descriptor);
}

CString KxExtractionFolder::PathOf(const CString& name) const { return m_folder + u"/" + name; }

KxExtractionFolder::Member KxExtractionFolder::CreateMember(const CString& name) {
  const CString path = PathOf(name);
  if (m_descriptor < 0) CFileException::ThrowOsError(m_openError, path);
  const std::string systemName = name.ToUtf8();
  int descriptor;
  do {
    descriptor = ::openat(m_descriptor, systemName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) CFileException::ThrowOsError(errno, path);
  // Listed before a byte is written, so a member whose writing fails is still removed.
  m_files.push_back(path);
  m_names.push_back(systemName);
  return Member(descriptor, path);
}

void KxExtractionFolder::RemoveAll() noexcept {
  if (m_descriptor >= 0) {
    for (const std::string& name : m_names) ::unlinkat(m_descriptor, name.c_str(), 0);
  }
  m_files.clear();
  m_names.clear();
  try {
    if (const auto native = KxToNativePath(m_folder)) {
      KxUnmarkWorkFolder(*native);
      ::rmdir(native->c_str());
    }
  } catch (const std::bad_alloc&) {
    // Without memory for the name the empty folder stays, marked as this
    // process's: the next read or save of the project clears it.
  }
}

KxExtractionFolder::Member::~Member() {
  if (m_descriptor >= 0) ::close(m_descriptor);
}

void KxExtractionFolder::Member::Write(std::span<const BYTE> bytes) {
  // write may take less than offered: of 65536 bytes it may accept 40000, and the next round
  // offers the remaining 25536.
  while (!bytes.empty()) {
    const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      CFileException::ThrowOsError(errno, m_path);
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

void KxExtractionFolder::Member::Close() {
  const int descriptor = m_descriptor;
  // Cleared before the close can raise, so the destructor doesn't close the same descriptor twice.
  m_descriptor = -1;
  // A failing close may mean the data never reached the disk.
  if (::close(descriptor) != 0 && errno != EINTR) CFileException::ThrowOsError(errno, m_path);
}
