// FileProperties: the drawing's property strings, a one-dimensional array of
// BSTR, and their form for the converter bridge, NUL-terminated 8-bit strings
// in the ANSI code page.

#include <string>
#include <vector>

#include "document/DataBase.h"
#include "platform/com/SafeArray.h"
#include "platform/win32/CodePage.h"

namespace {

// The elements of a one-dimensional string array; false for anything else.
bool PropertyStrings(const VARIANT& value, std::vector<CString>& strings) {
  if (value.vt != (VT_ARRAY | VT_BSTR) || !value.parray || SafeArrayGetDim(value.parray) != 1) return false;
  LONG lower = 0;
  LONG upper = -1;
  if (FAILED(SafeArrayGetLBound(value.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(value.parray, 1, &upper))) {
    return false;
  }
  for (LONG i = lower; i <= upper; ++i) {
    BSTR element = nullptr;
    if (FAILED(SafeArrayGetElement(value.parray, &i, &element))) return false;
    strings.emplace_back(element ? CString(element, static_cast<int>(SysStringLen(element))) : CString());
    SysFreeString(element);
  }
  return true;
}

// A string array of the texts, or an empty value when it cannot be made.
void MakeStringArray(const std::vector<CString>& texts, VARIANT& value) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(texts.size()));
  if (!array) return;
  for (LONG i = 0; i < static_cast<LONG>(texts.size()); ++i) {
    BSTR element = texts[static_cast<std::size_t>(i)].AllocSysString();
    const HRESULT put = SafeArrayPutElement(array, &i, element);
    SysFreeString(element);
    if (FAILED(put)) {
      SafeArrayDestroy(array);
      return;
    }
  }
  value.vt = VT_ARRAY | VT_BSTR;
  value.parray = array;
}

CString FromAnsi(const char* text, int length) {
  if (length == 0) return {};
  const int count = MultiByteToWideChar(CP_THREAD_ACP, 0, text, length, nullptr, 0);
  if (count <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(count), u'\0');
  MultiByteToWideChar(CP_THREAD_ACP, 0, text, length, wide.data(), count);
  return CString(std::move(wide));
}

// Converted in full: a string is never cut to fit a work buffer.
std::string ToAnsi(const CString& text) {
  const int length = text.GetLength();
  if (length == 0) return {};
  const int count = WideCharToMultiByte(CP_THREAD_ACP, 0, text.GetString(), length, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return {};
  std::string bytes(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(CP_THREAD_ACP, 0, text.GetString(), length, bytes.data(), count, nullptr, nullptr);
  return bytes;
}

}  // namespace

void CQUARNDataBase::ClearFileProperties() {
  VariantClear(&m_fileProperties);
  VariantInit(&m_fileProperties);
}

void CQUARNDataBase::SetFileProperties(const CStringArray& texts) {
  if (texts.GetSize() == 0) return;
  std::vector<CString> strings;
  for (INT_PTR i = 0; i < texts.GetSize(); ++i) strings.push_back(texts[i]);
  ClearFileProperties();
  MakeStringArray(strings, m_fileProperties);
}

void CQUARNDataBase::AddFileProperty(const CString& text) {
  std::vector<CString> strings;
  PropertyStrings(m_fileProperties, strings);
  strings.push_back(text);
  ClearFileProperties();
  MakeStringArray(strings, m_fileProperties);
}

void CQUARNDataBase::SetFilePropertiesFromBuffer(const BYTE* bytes, LONG length) {
  ClearFileProperties();
  if (!bytes || length < 1) return;
  const auto* text = reinterpret_cast<const char*>(bytes);
  std::vector<CString> strings;
  LONG start = 0;
  for (LONG i = 0; i < length; ++i) {
    if (text[i] != '\0') continue;
    strings.push_back(FromAnsi(text + start, static_cast<int>(i - start)));
    start = i + 1;
  }
  // Bytes after the last NUL belong to no string.
  if (!strings.empty()) MakeStringArray(strings, m_fileProperties);
}

std::vector<BYTE> CQUARNDataBase::GetFilePropertiesBuffer() const {
  std::vector<CString> strings;
  std::vector<BYTE> buffer;
  if (!PropertyStrings(m_fileProperties, strings)) return buffer;
  for (const CString& text : strings) {
    const std::string bytes = ToAnsi(text);
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    buffer.push_back(0);
  }
  return buffer;
}
