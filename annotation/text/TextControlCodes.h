#pragma once

// A text entity's string as it is displayed: the control codes it is stored
// with become the characters they stand for. Comparisons ignore case.
//
//   "%%d" degree sign, "%%p" plus-minus, "%%c" and "\U+2205" diameter (ø),
//   "%%%" and "%%" a percent sign, "%%u" nothing (the underline is the
//   drawing's), "%%nnn" (128 to 254) the code page's character nnn,
//   "\U+hhhh" the UTF-16 unit hhhh, "\M+nhhhh" the unit whose low byte is the
//   first pair and whose high byte is the second.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

CString KxConvertTextControlCodes(const CString& text, UINT codePage);
