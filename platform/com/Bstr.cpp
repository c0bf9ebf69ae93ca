/*
 * Builds length-prefixed strings on malloc and frees them again. AllocateBytes lays out each
 * block, and the pointer handed out lies just past the prefix, so SysStringByteLen and
 * SysFreeString step back by kPrefixBytes to find the length and the block. Pointers from
 * elsewhere must therefore not be passed to them. CBstr builds its copies on the same functions.
 */
#include "platform/com/Bstr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kPrefixBytes = sizeof(DWORD);
// The length prefix is 32 bits; longer strings cannot be described.
constexpr std::size_t kMaxBytes = std::numeric_limits<DWORD>::max() - kPrefixBytes - sizeof(OLECHAR);

// Allocates prefix, byteLength bytes and a two-byte NUL, and copies data in.
BSTR AllocateBytes(const void* data, std::size_t byteLength) {
  if (byteLength > kMaxBytes) return nullptr;
  auto* block = static_cast<char*>(std::malloc(kPrefixBytes + byteLength + sizeof(OLECHAR)));
  if (block == nullptr) return nullptr;
  const auto prefix = static_cast<DWORD>(byteLength);
  std::memcpy(block, &prefix, kPrefixBytes);
  char* chars = block + kPrefixBytes;
  if (data != nullptr)
    std::memcpy(chars, data, byteLength);
  else
    std::memset(chars, 0, byteLength);
  chars[byteLength] = 0;
  chars[byteLength + 1] = 0;
  return reinterpret_cast<BSTR>(chars);
}

std::size_t CountChars(const OLECHAR* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
  if (text == nullptr) return nullptr;
  return AllocateBytes(text, CountChars(text) * sizeof(OLECHAR));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  // Widened before multiplying, so a large length is caught by the kMaxBytes check instead of
  // wrapping in 32 bits.
  return AllocateBytes(text, static_cast<std::size_t>(length) * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(const char* data, UINT byteLength) { return AllocateBytes(data, byteLength); }

// On failure *target keeps its old string.
BOOL SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length) {
  if (target == nullptr) return FALSE;
  // text may point into *target, so the old string goes only after the copy.
  BSTR fresh = SysAllocStringLen(text, length);
  if (fresh == nullptr) return FALSE;
  SysFreeString(*target);
  *target = fresh;
  return TRUE;
}

BOOL SysReAllocString(BSTR* target, const OLECHAR* text) {
  if (target == nullptr) return FALSE;
  if (text == nullptr) {
    SysFreeString(*target);
    *target = nullptr;
    return TRUE;
  }
  const std::size_t length = CountChars(text);
  // Keeps the cast to UINT below from cutting off a longer count.
  if (length > kMaxBytes / sizeof(OLECHAR)) return FALSE;
  return SysReAllocStringLen(target, text, static_cast<UINT>(length));
}

UINT SysStringByteLen(BSTR text) {
  if (text == nullptr) return 0;
  DWORD prefix = 0;
  // Copied out as bytes because text is typed as characters, not as a DWORD.
  std::memcpy(&prefix, reinterpret_cast<const char*>(text) - kPrefixBytes, kPrefixBytes);
  return prefix;
}

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

void SysFreeString(BSTR text) {
  if (text == nullptr) return;
  std::free(reinterpret_cast<char*>(text) - kPrefixBytes);
}

CBstr::CBstr(std::u16string_view text) {
  // Text that is too long leaves m_str null, the same state as a failed allocation.
  if (text.size() > kMaxBytes / sizeof(OLECHAR)) return;
  m_str = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

CBstr::CBstr(const CBstr& other) : m_str(other.Copy()) {}

// Copies by byte count, so embedded NULs and an odd last byte survive. Null means either no string
// or a failed allocation; callers that care must check m_str too.
BSTR CBstr::Copy() const {
  if (m_str == nullptr) return nullptr;
  return SysAllocStringByteLen(reinterpret_cast<const char*>(m_str), SysStringByteLen(m_str));
}
