#pragma once

// Shape-font files announce their kind on their first line. Each test opens the
// file, reads at most the first 128 characters of its first line and looks for
// the signature; a file that cannot be opened is none of them.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// "AutoCAD-86 unifont 1.0"
BOOL ShxIsUniFont(const CString& path);
// "AutoCAD-86 shapes 1.1" or "AutoCAD-86 shapes 1.0"
BOOL ShxIsShapeFile(const CString& path);
// "AutoCAD-86 bigfont 1.0"
BOOL ShxIsBigFont(const CString& path);
