#pragma once

// The COM errors of automation setters that refuse a value: a small error
// code becomes error information for the calling thread, with a description
// a client can show, and the HRESULT the setter hands back.

#include <string>
#include <string_view>

#include "platform/com/HResult.h"

// Codes of the error-text table.
enum KxRunTimeErrorCode : int {
  KX_ERR_BLOCK_SETNAME = 1,
  KX_ERR_DIMSTYLE_SETARROWNAME = 2,
  KX_ERR_DIMSTYLE_SETTEXTSTYLE = 3,
  KX_ERR_DIMSTYLE_SETSTYLENAME = 4,
  KX_ERR_DIMENSION_SETSTYLENAME = 5,
  KX_ERR_FIGURE_SETLAYERNAME = 6,
  KX_ERR_TEXT_SETSTYLENAME = 7,
  KX_ERR_LAYER_SETLAYERNAME = 8,
  KX_ERR_TEXTSTYLE_SETSTYLENAME = 9,
};

// The text of a code; empty for a code outside 1 to 9.
std::u16string_view KxRunTimeErrorText(int code);
// 0x80040000 with code + 512 in the low 16 bits.
HRESULT KxRunTimeErrorResult(int code);
// "\nQuarnel Run Time Error: (%X)\n%s" with the code's HRESULT and text.
std::u16string KxRunTimeErrorDescription(int code);

// Publishes the code's error information for the calling thread and returns
// its HRESULT, or the failure of creating the error information.
HRESULT ReportRunTimeError(int code);

// The detailed form: "\nQuarnel Run Time Error: %i(%X)%s->%s" with the code,
// the HRESULT 0x80040000 with code + 768 in the low bits, the member that
// failed and what went wrong.
HRESULT KxRunTimeErrorDetailResult(int code);
std::u16string KxRunTimeErrorDetailDescription(int code, std::u16string_view member, std::u16string_view message);
HRESULT ReportRunTimeErrorDetail(int code, std::u16string_view member, std::u16string_view message);
