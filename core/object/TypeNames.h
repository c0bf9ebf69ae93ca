#pragma once

// The type names of the drawing objects' classes, each a literal that
// outlives every object. An object keeps its name's number in one byte
// instead of a pointer: a drawing holds hundreds of thousands of objects,
// the classes a few dozen names.

#include <cstddef>

#include "platform/win32/Types.h"

namespace KxTypeNames {

// Names beyond the null one that can be numbered.
inline constexpr std::size_t kCapacity = 255;

// The number of name, given on its first use: 0 for null, the same number for
// the same literal from any thread. std::length_error once kCapacity names
// are numbered.
BYTE NumberOf(const char16_t* name);
// The name numbered number; null for 0 and for a number not given.
const char16_t* NameOf(BYTE number);

}  // namespace KxTypeNames
