#pragma once

// The native version names the stream export takes ("QNB406" is 4.6): the
// six characters exactly, case and length included.

#include <optional>
#include <string_view>

#include "platform/win32/Types.h"

struct KxNativeVersion {
  LONG major = 5;
  LONG minor = 1;
  friend bool operator==(const KxNativeVersion&, const KxNativeVersion&) = default;
};

// The version a name stands for; none for any other text.
std::optional<KxNativeVersion> KxNativeVersionFromName(std::u16string_view name);
