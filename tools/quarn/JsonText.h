#pragma once

// The two JSON value forms the host prints that need care: strings (quoted,
// escaped) and doubles (shortest round-trip text; NaN and infinities, which
// JSON has no form for, become null).

#include <string>
#include <string_view>

std::string KxJsonString(std::string_view utf8);
std::string KxJsonNumber(double value);
