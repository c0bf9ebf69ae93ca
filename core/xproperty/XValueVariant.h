#pragma once

// Extended-property values across the automation boundary.

#include <optional>

#include "core/xproperty/XValue.h"
#include "platform/com/Variant.h"

// ValueFromVariant: fills record with value converted for code. drawingCodePage
// is the code page of the drawing's texts (the system ANSI code page when the
// property has no document). False, with record unusable, when the VARIANT
// does not suit the code or the code is not a value kind.
bool KxXValueFromVariant(UINT drawingCodePage, DWORD code, const VARIANT& value, KxXValueRecord& record);

// GetValue: the value as a VARIANT; empty without a value or for a code that is
// not a value kind.
CVariant KxXValueToVariant(const std::optional<KxXValue>& value, UINT drawingCodePage);
