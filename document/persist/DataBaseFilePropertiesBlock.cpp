// The container's file-properties block: creation time, save time and the
// property strings in the thread's ANSI code page.

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/util/TimeValues.h"
#include "document/DataBase.h"
#include "document/tables/TableArchive.h"
#include "platform/com/SafeArray.h"
#include "platform/win32/CodePage.h"

namespace {

// The writer's buffer held 512 bytes with the terminator; longer strings are
// cut rather than refused, so that the rest of the file is still written.
constexpr std::size_t kMaxPropertyBytes = 511;

struct DestroyArray {
  void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using ArrayRef = std::unique_ptr<SAFEARRAY, DestroyArray>;

std::string ToAnsi(const char16_t* text, int length) {
  if (length <= 0) return {};
  const int count = WideCharToMultiByte(CP_THREAD_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return {};
  std::string bytes(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(CP_THREAD_ACP, 0, text, length, bytes.data(), count, nullptr, nullptr);
  return bytes;
}

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The longest whole-character prefix whose ANSI form fits the limit.
std::string ToBoundedAnsi(const CString& text) {
  const char16_t* units = text.GetString();
  const int length = text.GetLength();
  std::string whole = ToAnsi(units, length);
  if (whole.size() <= kMaxPropertyBytes) return whole;
  // Prefix lengths that never part the two halves of a surrogate pair.
  std::vector<int> ends;
  for (int end = 1; end < length; ++end) {
    if (!IsLowSurrogate(units[end])) ends.push_back(end);
  }
  const auto first = std::partition_point(ends.begin(), ends.end(),
                                          [units](int end) { return ToAnsi(units, end).size() <= kMaxPropertyBytes; });
  return first == ends.begin() ? std::string() : ToAnsi(units, *(first - 1));
}

CString FromAnsi(const char* bytes, int length) {
  if (length <= 0) return {};
  const int count = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, length, nullptr, 0);
  if (count <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(count), u'\0');
  MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, length, wide.data(), count);
  return CString(std::move(wide));
}

// One stored string: u32 n and n bytes, kept up to its first zero byte.
CString ReadPropertyString(CKxArchive& archive) {
  DWORD length = 0;
  archive >> length;
  KxCheckRecordsFit(archive, length, 1);
  std::string bytes(length, '\0');
  if (length != 0) KxReadExact(archive, bytes.data(), length);
  const std::size_t end = bytes.find('\0');
  return FromAnsi(bytes.data(), static_cast<int>(end == std::string::npos ? bytes.size() : end));
}

}  // namespace

void CQUARNDataBase::ReadFileProperties(CKxArchive& archive) {
  DWORD creationTime = 0;
  DWORD saveTime = 0;
  archive >> creationTime >> saveTime;
  m_creationTime = static_cast<LONG>(creationTime);
  ClearFileProperties();
  DWORD count = 0;
  archive >> count;
  if (count == 0) return;
  // Each string takes at least its u32 length.
  KxCheckRecordsFit(archive, count, sizeof(DWORD));
  if (count > static_cast<DWORD>(LONG_MAX)) KxThrowDamagedRecord(archive);
  ArrayRef array(SafeArrayCreateVector(VT_BSTR, 0, count));
  if (!array) AfxThrowMemoryException();
  for (LONG index = 0; static_cast<DWORD>(index) < count; ++index) {
    BSTR text = ReadPropertyString(archive).AllocSysString();
    const HRESULT put = SafeArrayPutElement(array.get(), &index, text);
    SysFreeString(text);
    if (FAILED(put)) AfxThrowMemoryException();
  }
  m_fileProperties.vt = VT_ARRAY | VT_BSTR;
  m_fileProperties.parray = array.release();
}

void CQUARNDataBase::WriteFileProperties(CKxArchive& archive) {
  archive << static_cast<DWORD>(m_creationTime) << static_cast<DWORD>(KxGetTimeSeconds());
  const VARIANT& value = m_fileProperties;
  LONG lower = 0;
  LONG upper = -1;
  const bool isList = value.vt == (VT_ARRAY | VT_BSTR) && value.parray && SafeArrayGetDim(value.parray) == 1 &&
                      SUCCEEDED(SafeArrayGetLBound(value.parray, 1, &lower)) &&
                      SUCCEEDED(SafeArrayGetUBound(value.parray, 1, &upper)) && upper >= lower;
  if (!isList) {
    archive << DWORD{0};
    return;
  }
  archive << static_cast<DWORD>(static_cast<LONGLONG>(upper) - lower + 1);
  for (LONG index = lower;; ++index) {
    BSTR element = nullptr;
    if (FAILED(SafeArrayGetElement(value.parray, &index, &element))) AfxThrowMemoryException();
    const CString text = element ? CString(element, static_cast<int>(SysStringLen(element))) : CString();
    SysFreeString(element);
    const std::string bytes = ToBoundedAnsi(text);
    archive << static_cast<DWORD>(bytes.size());
    archive.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    if (index == upper) break;
  }
}
