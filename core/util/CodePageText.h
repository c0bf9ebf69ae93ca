#pragma once

// Text conversions between UTF-16 and the 8-bit code pages of drawings and of
// the system.

#include "platform/com/HResult.h"
#include "platform/win32/Types.h"

// The code page of a drawing's code-page index (0..44; lower indices give entry
// 0, higher ones entry 44). 0 stands for the system's ANSI code page.
UINT KxCodePageFromIndex(int index);

// A copy of text in UTF-16 from the system ANSI code page, in a buffer from
// CoTaskMemAlloc that the caller frees. Null text gives null and S_OK; no memory
// gives E_OUTOFMEMORY; a failed conversion gives null and the system error as an
// HRESULT.
HRESULT KxAnsiToWide(const char* text, char16_t** wide);

// The reverse of KxAnsiToWide.
HRESULT KxWideToAnsi(const char16_t* wide, char** text);

// Converts the terminated text through the code page of index into wide, which
// holds capacity characters. Returns the characters written, terminator
// included, or 0 when text is null, capacity is not positive or the text does
// not fit.
int KxMultiByteToWideCP(char16_t* wide, const char* text, int capacity, int index);

// The reverse of KxMultiByteToWideCP; capacity counts bytes.
int KxWideToMultiByteCP(char* text, const char16_t* wide, int capacity, int index);
