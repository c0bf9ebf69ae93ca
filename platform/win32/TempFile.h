#pragma once

// Temporary files. Names are "<prefix>XXXX.tmp" with a random hexadecimal
// number; a file is made with O_CREAT | O_EXCL and mode 0600, so an existing
// file (or a link planted under the name) is never opened or reused.

#include "platform/win32/Types.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The configured temporary folder with a trailing '/'. Returns its length without
// the terminator, or, when bufferLength is too small, the size needed with it.
DWORD GetTempPathW(DWORD bufferLength, char16_t* buffer);

// With unique 0: creates a new empty file in pathName named from the first three
// characters of prefix and returns its number (1..0xFFFF). With another unique
// number: only forms the name from it, creates nothing and returns that number.
// tempFileName receives the full name and must hold MAX_PATH characters. 0 on
// failure, with GetLastError saying why. A prefix holding a path separator is
// refused: the file must land in pathName itself.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);

namespace quarn {

// Creates a new file exclusively in folder and returns its path and number.
struct CreatedTempFile {
  std::filesystem::path path;
  UINT number = 0;
};
std::optional<CreatedTempFile> CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                                                std::error_code& error);

// A temporary file that is removed when its owner goes, unless Release() hands
// it over (for instance after it was renamed into place).
class TemporaryFile {
 public:
  // In the configured temporary folder.
  static std::optional<TemporaryFile> Create(std::string_view prefix, std::error_code& error);
  // Beside a file that is to be replaced, so that a rename can put it in place.
  static std::optional<TemporaryFile> CreateIn(const std::filesystem::path& folder, std::string_view prefix,
                                               std::error_code& error);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Release();

 private:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  void Remove() noexcept;

  std::filesystem::path path_;
};

}  // namespace quarn
