#pragma once

// Splitting of path texts. Drawings name Windows paths, so both '\' and '/'
// separate folders; whichever comes later in the text counts.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// Index of the last '\' or '/', or -1.
int KxLastSeparator(const CString& path);

// The part before the last separator; with dropSeparator clear the separator
// stays at the end. Empty when the path has no separator.
CString KxGetFolder(const CString& path, BOOL dropSeparator);

// Leaves in path the part after the last separator; with dropExtension set it is
// also cut at its last '.'.
void KxGetFileTitle(CString& path, BOOL dropExtension);

// Cuts the extension first (from the last '.' of the whole path, dot included),
// then the drive (up to and including the first ':'), then the folder (up to
// and including the last separator); what is left is the name. Parts not found
// are empty.
void KxSplitPath(const CString& path, CString& drive, CString& folder, CString& name, CString& extension);
