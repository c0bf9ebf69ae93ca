#pragma once

// A text entity's string as it is shown: its control codes turned into the
// characters they stand for.

#include <string>
#include <string_view>

#include "platform/win32/Types.h"

// Without regard to case: "%%d" a degree sign, "%%p" plus-minus, "%%c" and
// "\U+2205" a diameter sign (U+00F8), "%%%" a percent sign, "%%u" nothing
// (underlining is the renderer's), "%%nnn" character nnn (128..254) of the
// code page (another number leaves "%nnn"), any other "%%" one percent
// sign, "\U+XXXX" the UTF-16 unit XXXX and "\M+NXXYY" the unit 0xYYXX.
std::u16string ConvertTextControlCodes(std::u16string_view text, UINT codePage);
