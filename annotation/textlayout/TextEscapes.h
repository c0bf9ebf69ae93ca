#pragma once

// The "\U+" and "\M+" escapes of an 8-bit (multibyte) string.

#include <string>

// Resolves, in place, "\U+XXXX" (the Unicode character XXXX in the system
// code page, a backslash when it has none) and "\M+NXXYY" (the two bytes XX
// and YY); the escapes are matched without regard to case, but only in a
// string that holds "\U" or "\M" as written. An escape too close to the end
// stays as it is. Returns the new length in bytes.
std::size_t KxDecodeTextEscapes(std::string& text);
