/*
 * Turns a small error code into an HRESULT and a description, and publishes the description as the
 * calling thread's COM error information. The plain and the detailed form differ in the offset
 * added to the code and in the text; both end in Publish, which hands back the result for the
 * setter to return.
 */
#include "core/errors/RunTimeError.h"

#include <array>
#include <cstdio>

#include "platform/com/ErrorInfo.h"

namespace {

// The description buffer of the error information, in characters with its
// terminating NUL.
constexpr std::size_t kDescriptionCapacity = 400;

// Indexed directly by code, so the order must follow KxRunTimeErrorCode; the empty entry 0 keeps
// code 1 at index 1.
constexpr std::array<std::u16string_view, 10> kErrorTexts = {
    u"",
    u"KxBlock_SetName",
    u"KxDimStyle_SetArrowName",
    u"KxDimStyle_SetTextStyle",
    u"KxDimStyle_SetStyleName",
    u"KxDimension_SetStyleName",
    u"KxFigure_SetLayerName",
    u"KxText_SetStyleName",
    u"KxLayer_SetLayerName",
    u"KxTextStyle_SetStyleName",
};

// A code outside the table must not reach the severity or facility bits.
HRESULT ResultWithOffset(int code, int offset) {
  // The sum is made in 64 bits, so a code near the int limit cannot overflow. Code 1 with offset
  // 512 gives 0x201 and the result 0x80040201; with offset 768 it gives 0x80040301.
  const auto low = static_cast<DWORD>(static_cast<long long>(code) + offset) & 0xFFFFu;
  return hresult_of(0x80040000u | low);
}

std::u16string Ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

std::u16string Hex(HRESULT hr) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(hr));
  return Ascii(digits);
}

std::u16string Decimal(int value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%i", value);
  return Ascii(digits);
}

std::u16string Bounded(std::u16string text) {
  // At most 399 characters stay, leaving room for the terminating NUL in a buffer of 400.
  if (text.size() >= kDescriptionCapacity) text.resize(kDescriptionCapacity - 1);
  return text;
}

HRESULT Publish(HRESULT result, std::u16string description) {
  ICreateErrorInfo* created = nullptr;
  const HRESULT hr = CreateErrorInfo(&created);
  // The caller then gets this failure instead of the code's own result, and the thread's error
  // information is not replaced.
  if (FAILED(hr)) return hr;
  created->SetDescription(description.data());
  IErrorInfo* info = nullptr;
  if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
    // SetErrorInfo takes its own reference, so both references held here are released. If the
    // interface query fails, the result is still returned, only without new error information.
    SetErrorInfo(0, info);
    info->Release();
  }
  created->Release();
  return result;
}

}  // namespace

std::u16string_view KxRunTimeErrorText(int code) {
  // The lower bound is tested while the code is still signed: a negative code cast to size_t would
  // become a huge index.
  if (code < 1 || code >= static_cast<int>(kErrorTexts.size())) return {};
  return kErrorTexts[static_cast<std::size_t>(code)];
}

HRESULT KxRunTimeErrorResult(int code) { return ResultWithOffset(code, 512); }

HRESULT KxRunTimeErrorDetailResult(int code) { return ResultWithOffset(code, 768); }

std::u16string KxRunTimeErrorDescription(int code) {
  std::u16string text = u"\nQuarnel Run Time Error: (" + Hex(KxRunTimeErrorResult(code)) + u")\n";
  text += KxRunTimeErrorText(code);
  return Bounded(std::move(text));
}

std::u16string KxRunTimeErrorDetailDescription(int code, std::u16string_view member, std::u16string_view message) {
  std::u16string text =
      u"\nQuarnel Run Time Error: " + Decimal(code) + u"(" + Hex(KxRunTimeErrorDetailResult(code)) + u")";
  text += member;
  text += u"->";
  text += message;
  return Bounded(std::move(text));
}

HRESULT ReportRunTimeError(int code) { return Publish(KxRunTimeErrorResult(code), KxRunTimeErrorDescription(code)); }

HRESULT ReportRunTimeErrorDetail(int code, std::u16string_view member, std::u16string_view message) {
  return Publish(KxRunTimeErrorDetailResult(code), KxRunTimeErrorDetailDescription(code, member, message));
}
