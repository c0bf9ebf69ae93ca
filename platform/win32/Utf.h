#pragma once

// UTF-8 <-> UTF-16 at the operating-system boundary (paths, environment, files).
// Ill-formed input never fails: each bad sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace quarn::utf {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// The strict forms report whether any replacement was needed.
std::u16string ToUtf16(std::string_view utf8, bool& hadInvalid);
std::string ToUtf8(std::u16string_view utf16, bool& hadInvalid);

}  // namespace quarn::utf
