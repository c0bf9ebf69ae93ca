/*
 * Forms temporary file names, creates the files exclusively and deletes them when their owner
 * goes. Both the platform call GetTempFileNameW and the TemporaryFile class create through
 * CreateUniqueFile, which tries numbers until an unused name is found. The platform calls work in
 * UTF-16 and convert to UTF-8 for the file system, while TemporaryFile keeps a path whose
 * emptiness means that it owns nothing.
 */
#include "platform/win32/TempFile.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Settings.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace {

constexpr UINT kNumberCount = 0xFFFF;  // four hexadecimal digits, 0 excluded
constexpr std::size_t kPlatformPrefixLength = 3;

// The number is padded to four digits, so names with one prefix have equal length: "abc" and 0x1F
// give "abc001F.tmp".
std::string FileName(std::string_view prefix, UINT number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFF);
  return std::string(prefix) + digits + ".tmp";
}

bool HasSeparator(std::u16string_view text) { return text.find_first_of(u"/\\") != std::u16string_view::npos; }

// Returning 0 lets callers fail in one statement; 0 is no valid result, as successful calls return
// a number from 1 up.
UINT Fail(LONG error) {
  SetLastError(static_cast<DWORD>(error));
  return 0;
}

// A folder text from a caller of the platform interface, made into a path here:
// backslashes are separators, and a trailing separator is assured.
std::u16string FolderText(std::u16string_view folder) {
  std::u16string text(folder);
  std::replace(text.begin(), text.end(), u'\\', u'/');
  // An empty folder text means the current folder. The replacement also keeps back() on the next
  // line from running on an empty string.
  if (text.empty()) text = u".";
  if (text.back() != u'/') text.push_back(u'/');
  return text;
}

}  // namespace

DWORD GetTempPathW(DWORD bufferLength, char16_t* buffer) {
  std::u16string folder = quarn::utf::ToUtf16(quarn::settings::TempFolder().string());
  if (folder.empty() || folder.back() != u'/') folder.push_back(u'/');
  const auto length = static_cast<DWORD>(folder.size());
  // A buffer of exactly length characters is too small, since the terminator needs one more. For
  // "/tmp/" the length is 5: a buffer of 5 gets the answer 6 and stays untouched, while one of 6
  // is filled and the answer is 5.
  if (buffer == nullptr || bufferLength <= length) return length + 1;
  std::copy(folder.begin(), folder.end(), buffer);
  buffer[length] = u'\0';
  return length;
}

UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
  if (pathName == nullptr || tempFileName == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::u16string_view prefixText = prefix == nullptr ? std::u16string_view{} : prefix;
  // Cut before the separator check, so a separator after the third character does no harm and is
  // not refused.
  prefixText = prefixText.substr(0, kPlatformPrefixLength);
  if (HasSeparator(prefixText)) return Fail(ERROR_INVALID_PARAMETER);

  const std::u16string folder = FolderText(pathName);
  const std::string prefixUtf8 = quarn::utf::ToUtf8(prefixText);
  // The longest name this can form must fit the caller's MAX_PATH buffer.
  const std::u16string longest = folder + quarn::utf::ToUtf16(FileName(prefixUtf8, 0));
  // Checked before anything is created, so a name that is too long leaves no file behind. With the
  // terminator counted, 259 characters is the longest name accepted.
  if (longest.size() + 1 > MAX_PATH) return Fail(ERROR_BUFFER_OVERFLOW);

  UINT number = unique & 0xFFFF;
  std::u16string name;
  if (unique != 0) {
    name = folder + quarn::utf::ToUtf16(FileName(prefixUtf8, number));
  } else {
    std::error_code error;
    const auto created = quarn::CreateUniqueFile(quarn::utf::ToUtf8(folder), prefixUtf8, error);
    if (!created) {
      // With O_CREAT only a missing folder can be "not found".
      const bool noFolder = error == std::errc::no_such_file_or_directory;
      return Fail(noFolder ? ERROR_PATH_NOT_FOUND : quarn::win32::ErrorFromErrorCode(error));
    }
    number = created->number;
    name = folder + quarn::utf::ToUtf16(FileName(prefixUtf8, number));
  }
  std::copy(name.begin(), name.end(), tempFileName);
  tempFileName[name.size()] = u'\0';
  // The caller's number comes back whole although the name uses its low 16 bits: 0x12345 forms
  // "2345" and returns 0x12345.
  return unique != 0 ? unique : number;
}

namespace quarn {

std::optional<CreatedTempFile> CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                                                std::error_code& error) {
  error.clear();
  // A slash would lead out of the folder, and a null character would end the name early in the C
  // string passed to open.
  if (prefix.find('/') != std::string_view::npos || prefix.find('\0') != std::string_view::npos) {
    error = std::make_error_code(std::errc::invalid_argument);
    return std::nullopt;
  }
  std::random_device entropy;
  const UINT start = std::uniform_int_distribution<UINT>(1, kNumberCount)(entropy);
  // From a random start through every number once: a full folder ends the search
  // instead of looping, and a taken name is skipped, never opened.
  for (UINT step = 0; step < kNumberCount; ++step) {
    // Maps onto 1..0xFFFF and wraps past the end: from start 0xFFFF, step 0 gives 0xFFFF and step
    // 1 gives 1.
    const UINT number = (start - 1 + step) % kNumberCount + 1;
    std::filesystem::path path = folder / FileName(prefix, number);
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return CreatedTempFile{std::move(path), number};
    }
    // Only a taken name is worth another try; a missing folder or a denied access would fail the
    // same way for the other numbers.
    if (errno != EEXIST) {
      error = std::error_code(errno, std::generic_category());
      return std::nullopt;
    }
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

std::optional<TemporaryFile> TemporaryFile::Create(std::string_view prefix, std::error_code& error) {
  return CreateIn(settings::TempFolder(), prefix, error);
}

std::optional<TemporaryFile> TemporaryFile::CreateIn(const std::filesystem::path& folder, std::string_view prefix,
                                                     std::error_code& error) {
  auto created = CreateUniqueFile(folder, prefix, error);
  if (!created) return std::nullopt;
  return TemporaryFile(std::move(created->path));
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept : path_(other.Release()) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  if (this != &other) {
    // The file owned so far is deleted first, as its path is about to be overwritten and nothing
    // else would remove it.
    Remove();
    path_ = other.Release();
  }
  return *this;
}

TemporaryFile::~TemporaryFile() { Remove(); }

std::filesystem::path TemporaryFile::Release() {
  std::filesystem::path released = std::move(path_);
  // A moved-from path has an unspecified value; clearing it ensures that Remove() later finds
  // nothing to delete.
  path_.clear();
  return released;
}

void TemporaryFile::Remove() noexcept {
  if (path_.empty()) return;
  // Clean-up of a scratch file: a file already gone is what was wanted anyway.
  std::error_code ignored;
  // The overload with an error_code reports failure without throwing a filesystem_error, which
  // would end the program in this noexcept method.
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

}  // namespace quarn
