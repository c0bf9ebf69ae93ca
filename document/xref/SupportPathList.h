#pragma once

// The support-path list: folders searched for referenced files, kept in the
// order given.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

// Empties paths, then appends every non-empty piece of text between ";"
// separators, in order and untrimmed. Empty pieces anywhere -- a leading
// ";" included -- are skipped without losing the entries around them.
void KxParseSupportPath(const CString& text, CStringArray& paths);

// Every entry followed by ";" ("a;b;"); empty for an empty list.
CString KxJoinSupportPath(const CStringArray& paths);
