/*
 * Writes to a temporary file in the destination's folder and renames it over the destination at
 * the end. Until that rename, a failure leaves the temporary file with its owner, m_temporary, and
 * the destination's content untouched.
 */
#include "document/compress/ZlibFileSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <system_error>

#include "core/util/NativePath.h"
#include "document/compress/ZlibResult.h"

namespace {

constexpr char kTemporaryPrefix[] = "ZLB";

// The temporary file was made with O_EXCL; it is opened again without
// following a link that may have replaced it since.
ZlibFileHandle OpenForWriting(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  ZlibFileHandle file(::fdopen(fd, "wb"));
  // fdopen takes the descriptor over only when it succeeds.
  if (!file) ::close(fd);
  return file;
}

}  // namespace

std::optional<ZlibFileSink> ZlibFileSink::Create(const CString& destination) {
  auto native = KxToNativePath(destination);
  if (!native || native->empty() || !native->has_filename()) return std::nullopt;
  std::error_code error;
  // Refused now, because the final rename onto a directory would fail only after all the work.
  if (std::filesystem::is_directory(*native, error)) return std::nullopt;
  std::filesystem::path folder = native->parent_path();
  // A bare name such as out.dat has no parent path and means the current folder.
  if (folder.empty()) folder = ".";
  auto temporary = quarn::TemporaryFile::CreateIn(folder, kTemporaryPrefix, error);
  if (!temporary) return std::nullopt;
  ZlibFileHandle file = OpenForWriting(temporary->path());
  if (!file) return std::nullopt;
  return ZlibFileSink(std::move(*native), std::move(*temporary), std::move(file));
}

int ZlibFileSink::Write(std::span<const BYTE> bytes) {
  if (!m_file) return kZlibFileError;
  const std::size_t put = std::fwrite(bytes.data(), 1, bytes.size(), m_file.get());
  return put == bytes.size() ? kZlibOk : kZlibFileError;
}

int ZlibFileSink::Finish() {
  if (!m_file) return kZlibFileError;
  struct stat existing {};
  if (::stat(m_destination.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // Set on the open temporary file before the rename, so the old file's mode holds from the
    // moment the new one appears.
    if (::fchmod(fileno(m_file.get()), existing.st_mode & 07777) != 0) return kZlibFileError;
  }
  // fclose reports the write-back of what stdio still buffered.
  const int closed = std::fclose(m_file.release());
  // The handle gave the stream up before fclose, which ends it even on an error; closing it again
  // would be invalid.
  if (closed != 0) return kZlibFileError;
  std::error_code error;
  std::filesystem::rename(m_temporary.path(), m_destination, error);
  if (error) return kZlibFileError;
  m_temporary.Release();
  return kZlibOk;
}
