#pragma once

// The 8-bit texts of extended properties (names, string and handle values)
// and their UTF-16 forms on the automation side.

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/Types.h"

// text in codePage; none when it does not convert or needs more than maxBytes
// bytes (a partial text would cut a character in two). The empty text gives
// the empty result.
std::optional<std::string> KxXTextToBytes(UINT codePage, std::u16string_view text, size_t maxBytes);

// The bytes read in codePage; undecodable bytes become replacement characters.
std::u16string KxXBytesToText(UINT codePage, std::string_view bytes);
