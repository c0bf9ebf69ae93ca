#pragma once

// Where a text style's shape fonts are found: the last component of the
// name (".shx" added when missing) through the document's file search, so
// a path stored in a drawing never leads outside the document's folders.

#include "platform/mfc/String.h"

class KxReferencedFiles;

// The full path found, or empty (also for an empty name).
CString KxFindStyleFontFile(KxReferencedFiles& files, const CString& name);
