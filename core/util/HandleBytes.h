#pragma once

// The document's 8-byte handle counter: its increment and its hexadecimal
// text forms. Byte 0 is the most significant (the counter is big-endian
// whatever the host), so the bytes read in order are the handle's digits.

#include <array>
#include <string_view>

#include "core/util/HandleCounter.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// Adds one n times (nothing for n < 1): a byte of 255 becomes 0 and carries
// into the byte before it; all bytes 255 wrap to all 0.
void KxIncrementHandleBytes(BYTE* bytes, int n);

// The bytes as a big-endian number.
ULONGLONG KxHandleBytesToU64(const BYTE* bytes);

// Right-aligns hex in 16 digits padded with "0" and turns each pair into one
// byte, the first pair byte 0. A pair converts as far as its digits go, so a
// pair starting with a non-digit gives 0; a text longer than 16 characters gives
// all zero bytes.
void KxHexToBytes(const CString& hex, BYTE* bytes);

// Two upper-case digits per byte from the first non-zero byte on; all zero
// bytes give the empty text.
CString KxBytesToHex(const BYTE* bytes);

// The handle text of a counter: KxBytesToHex without leading "0" characters
// (0x0A gives "A", 0x100 gives "100", 0 the empty text).
CString KxHandleText(const BYTE* bytes);

// The numeric value of a handle text, as KxHexToBytes reads it.
ULONGLONG KxHandleValue(const CString& handle);

// KxHandleText of a number.
CString KxHandleTextOf(ULONGLONG value);
// Room for the digits of a handle's text.
using KxHandleDigits = std::array<char16_t, 2 * kKxHandleByteCount>;
// The characters of KxHandleTextOf(value), in room: no text made.
std::u16string_view KxHandleCharacters(ULONGLONG value, KxHandleDigits& room);

// True, with value, when text is exactly some number's handle text (upper-case
// digits, no leading "0"; the empty text is 0): such a handle can be kept as
// its number and give back the very same text.
bool KxParseHandleText(std::u16string_view text, ULONGLONG& value);
// The same for characters as a file holds them, UTF-16LE: a load parses a
// handle for every record without decoding it first.
bool KxParseHandleLittleEndian(const BYTE* bytes, std::size_t characters, ULONGLONG& value);
