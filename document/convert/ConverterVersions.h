#pragma once

// The release numbers a DWG/DXF converter library speaks, against the
// KxConstFileVer codes the document keeps as its CAD save version.

#include "platform/win32/Types.h"

// 0..8 give 9, 10, 11, 13, 16, 19, 21, 23, 25; any other code 23.
WORD KxCadVerToConverterVersion(WORD code);
// The code whose release range holds number; above 25 the default 7.
WORD KxConverterVersionToCadVer(WORD number);

// A DGN library is given this version on saving; the one it reports on
// reading plus kKxDgnCadVersionBase is the CAD save version (1 gives 51).
inline constexpr WORD kKxDgnSaveVersion = 1;
inline constexpr WORD kKxDgnCadVersionBase = 50;
