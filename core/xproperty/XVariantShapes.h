#pragma once

// The few automation value shapes extended properties need: a point as a
// three-element VT_R8 array, strings directly or by reference. Kept private to
// the properties so they do not depend on the full conversion helpers.

#include <optional>
#include <string_view>

#include "core/geometry/Point3d.h"
#include "platform/com/Variant.h"

namespace kxxvariant {

// The VARIANT a VT_BYREF|VT_VARIANT refers to (one level), else the VARIANT itself.
const VARIANT& Unwrap(const VARIANT& value);

// The BSTR of a VT_BSTR or of a VT_BYREF|VT_BSTR; null for anything else.
BSTR GetBSTR(const VARIANT& value);
// VT_BSTR, or a VT_BYREF|VT_VARIANT pointing at a VT_BSTR.
bool IsString(const VARIANT& value);

// A point from a numeric array: VT_R8 arrays give up to their first three
// doubles, VT_VARIANT arrays up to three elements converted to numbers (0 for
// a non-numeric one), other numeric arrays of one dimension two or three
// elements; missing coordinates are 0. Arrays may come by reference. None for
// an array without data and for every other VARIANT.
std::optional<KxPoint3d> ToPoint(const VARIANT& value);

// A one-dimensional VT_ARRAY|VT_R8 of x, y, z.
CVariant FromPoint(const KxPoint3d& point);

}  // namespace kxxvariant
