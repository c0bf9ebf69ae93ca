/*
 * Converts strings between UTF-16 and multibyte code pages. One pair uses the ANSI code page and
 * allocates its result, which the caller must release with CoTaskMemFree; the other fills a
 * caller's buffer, in a code page picked by table index.
 */
#include "core/util/CodePageText.h"

#include <algorithm>
#include <array>

#include "platform/com/CoTaskMem.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"

namespace {

// The position is the index callers pass, so repeated entries must stay and the order must not
// change.
constexpr std::array<UINT, 45> kCodePages = {
    0,    0,     28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 437,  850,  852,  855,
    857,  860,   861,   863,   864,   865,   869,   932,   1000,  950,   949,   1361, 866,  1250, 1251,
    1252, 20936, 1253,  1254,  1255,  1256,  1257,  874,   932,   936,   949,   950,  1361, 0,    1258};

HRESULT LastErrorAsHResult() {
  // Read this before any other call can replace the thread's error. A 0 becomes E_FAIL because
  // converting it would give S_OK.
  const DWORD error = GetLastError();
  return error == 0 ? E_FAIL : HRESULT_FROM_WIN32(static_cast<long>(error & 0xFFFF));
}

}  // namespace

UINT KxCodePageFromIndex(int index) {
  // Out-of-range indexes take the nearest end: -1 reads entry 0 and 60 reads entry 44.
  const int clamped = std::clamp(index, 0, static_cast<int>(kCodePages.size()) - 1);
  return kCodePages[static_cast<std::size_t>(clamped)];
}

HRESULT KxAnsiToWide(const char* text, char16_t** wide) {
  if (wide == nullptr) return E_POINTER;
  *wide = nullptr;
  if (text == nullptr) return S_OK;
  // The length -1 makes the count include the terminator: "abc" needs 4 units, so 8 bytes are
  // allocated.
  const int needed = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (needed <= 0) return LastErrorAsHResult();
  auto* buffer = static_cast<char16_t*>(CoTaskMemAlloc(static_cast<SIZE_T>(needed) * sizeof(char16_t)));
  if (buffer == nullptr) return E_OUTOFMEMORY;
  if (MultiByteToWideChar(CP_ACP, 0, text, -1, buffer, needed) <= 0) {
    // Taken before the free, which could change the last error.
    const HRESULT result = LastErrorAsHResult();
    CoTaskMemFree(buffer);
    return result;
  }
  *wide = buffer;
  return S_OK;
}

HRESULT KxWideToAnsi(const char16_t* wide, char** text) {
  if (text == nullptr) return E_POINTER;
  *text = nullptr;
  if (wide == nullptr) return S_OK;
  // Sized by asking: a character may take more than two bytes in the ANSI code page.
  const int needed = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return LastErrorAsHResult();
  auto* buffer = static_cast<char*>(CoTaskMemAlloc(static_cast<SIZE_T>(needed)));
  if (buffer == nullptr) return E_OUTOFMEMORY;
  if (WideCharToMultiByte(CP_ACP, 0, wide, -1, buffer, needed, nullptr, nullptr) <= 0) {
    const HRESULT result = LastErrorAsHResult();
    CoTaskMemFree(buffer);
    return result;
  }
  *text = buffer;
  return S_OK;
}

int KxMultiByteToWideCP(char16_t* wide, const char* text, int capacity, int index) {
  if (wide == nullptr || text == nullptr || capacity <= 0) return 0;
  const int count = MultiByteToWideChar(KxCodePageFromIndex(index), 0, text, -1, wide, capacity);
  // count includes the terminator, so "abc" returns 4 and index 3 is its place. On 0 nothing is
  // terminated here, so callers must check the result.
  if (count > 0) wide[count - 1] = 0;
  return count;
}

int KxWideToMultiByteCP(char* text, const char16_t* wide, int capacity, int index) {
  if (text == nullptr || wide == nullptr || capacity <= 0) return 0;
  // capacity is in bytes here, not characters.
  const int count = WideCharToMultiByte(KxCodePageFromIndex(index), 0, wide, -1, text, capacity, nullptr, nullptr);
  if (count > 0) text[count - 1] = 0;
  return count;
}
