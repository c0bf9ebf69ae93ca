#pragma once

// The registry file: UTF-8 text, one line per key and per value.
//
//   quarn-registry 1
//   key "HKEY_CURRENT_USER" "SOFTWARE" "Quarnel" "UserValues"
//   value "CPass" sz "dlgcancel"
//   value "PixelFormat" dword 7
//   value "Big" qword 1099511627776
//   value "Blob" binary x00ff10
//   value "List" hex 7 x610000000000
//
// A key line names the whole path from its root; its values follow it. Texts are
// quoted with \\ \" \n \r \t and \uXXXX escapes (control characters and lone
// surrogates), so that every name and string survives exactly. A value whose
// bytes do not have the form of its type (a string without its terminator, a
// DWORD of 3 bytes) is kept as hex with its type number.

#include "platform/win32/RegistryTree.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarn::registry {

// The first line of every registry file.
inline constexpr std::string_view kFileHeader = "quarn-registry 1";

std::string Serialize(const Key& root);

// Null when the text is not a registry file or is damaged anywhere.
std::optional<Key> Parse(std::string_view text);

}  // namespace quarn::registry
