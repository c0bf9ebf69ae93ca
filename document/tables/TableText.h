#pragma once

// The names and texts of the plain-record tables are fixed-size 8-bit fields
// in the thread's ANSI code page. A field read from a file need not hold a
// terminator, so every reader stops at the field's end.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/mfc/String.h"

// The bytes of field up to its terminator or its end.
std::string KxFieldText(std::span<const char> field);

// The field's text converted from the ANSI code page.
CString KxFieldToString(std::span<const char> field);

// text in the ANSI code page; false when it cannot be converted.
bool KxStringToAnsi(const CString& text, std::string& ansi);
// ansi converted from the ANSI code page; empty when it cannot be converted.
CString KxAnsiToString(std::string_view ansi);

// Stores text terminated and zero-filled; false (field untouched) when it
// needs more than field.size() - 1 bytes.
bool KxSetFieldText(std::span<char> field, std::string_view text);
bool KxSetFieldString(std::span<char> field, const CString& text);

// Equal ignoring the case of ASCII letters, as the tables compare names.
bool KxEqualNoCaseAnsi(std::string_view a, std::string_view b);
