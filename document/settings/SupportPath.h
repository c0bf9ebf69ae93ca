#pragma once

// The support-path list: folders searched for referenced files.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

// Empties paths, then appends every non-empty piece of text between ";"
// separators in order, untrimmed. A text beginning with ";" gives an empty
// list.
void KxSplitSupportPath(const CString& text, CStringArray& paths);
