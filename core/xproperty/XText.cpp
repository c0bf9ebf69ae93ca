/*
 * Converts between UTF-16 and a code page by calling the Win32 converter twice, first for the size
 * and then to fill a buffer of that size. Failure shows as none on the way to bytes, but as an
 * empty string on the way to text.
 */
#include "core/xproperty/XText.h"

#include <limits>

#include "platform/win32/CodePage.h"

std::optional<std::string> KxXTextToBytes(UINT codePage, std::u16string_view text, size_t maxBytes) {
  // The converter returns 0 for a zero length as it does for an error, so empty text is answered
  // before the call.
  if (text.empty()) return std::string();
  if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  const int length = static_cast<int>(text.size());
  const int needed = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0 || static_cast<size_t>(needed) > maxBytes) return std::nullopt;
  std::string bytes(static_cast<size_t>(needed), '\0');
  if (WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr) != needed)
    return std::nullopt;
  return bytes;
}

std::u16string KxXBytesToText(UINT codePage, std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return {};
  const int length = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  std::u16string text(static_cast<size_t>(needed), u'\0');
  const int written = MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), needed);
  text.resize(written > 0 ? static_cast<size_t>(written) : 0);
  return text;
}
