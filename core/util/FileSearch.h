#pragma once

// Locating files named by drawings and callers. Names are literal: '*' and '?'
// are ordinary characters, never patterns, and nothing goes through a shell.
//
// The drawings come from a platform whose file names ignore case, so when the
// name as given does not exist, the folder is searched for an entry whose name
// differs only in case (the first such entry in ordinal order wins). The folders
// themselves are taken as given.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

// The folder of path as given (separator kept) followed by the name of the
// entry found, as the file system stores it; empty when there is none. Folders
// are entries too.
CString KxFindFile(const CString& path);

// KxFindFile finds something.
BOOL KxFileExists(const CString& path);

// The entry found for path is a folder. Trailing separators are ignored.
BOOL KxPathExists(const CString& path);

// Every regular file of the pattern's folder that the pattern's name selects is
// tested with the shape-font signatures: a unifont or shape file adds its title
// and ".shx" to shapeFonts, a big font to bigFonts, each only when the list does
// not hold that text yet. The name part may be "*" followed by a literal suffix
// ("*.shx", matched without regard to case) — the form the font search builds;
// any other name is taken literally.
void KxFindShapeFontFile(const CString& pattern, CStringArray& shapeFonts, CStringArray& bigFonts);
