#include "document/compress/ZlibFileSource.h"

#include <sys/stat.h>

#include "core/util/NativePath.h"

std::optional<ZlibFileSource> ZlibFileSource::Open(const CString& path) {
  const auto native = KxToNativePath(path);
  if (!native) return std::nullopt;
  // "e": the descriptor does not leak into child processes.
  ZlibFileHandle file(std::fopen(native->c_str(), "rbe"));
  if (!file) return std::nullopt;
  struct stat info {};
  ULONGLONG length = 0;
  if (::fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode)) {
    length = static_cast<ULONGLONG>(info.st_size);
  }
  return ZlibFileSource(std::move(file), length);
}

bool ZlibFileSource::Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) {
  const std::size_t got = std::fread(scratch.data(), 1, scratch.size(), m_file.get());
  // A read error must not pass for the end of the input: the output would be
  // a complete stream of a truncated file.
  if (std::ferror(m_file.get())) return false;
  chunk = scratch.first(got);
  return true;
}
