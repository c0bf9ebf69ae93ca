#pragma once

#include "platform/win32/Types.h"

// Line weights in hundredths of a millimetre, with the by-layer, by-block and
// document-default codes at the top of the 16-bit range.
inline constexpr WORD KX_LW_BYLAYER = 65535;
inline constexpr WORD KX_LW_BYBLOCK = 65534;
inline constexpr WORD KX_LW_DOCUMENTDEFAULT = 65533;

// A weight outside the table of valid weights becomes by-layer.
void KxValidateLineWeight(WORD& weight);
