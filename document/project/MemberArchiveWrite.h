#pragma once

// Writing the member archive that a project file carries compressed.

#include <vector>

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

class CFile;
class CQUARNDataBase;

// The member archive of the files of folder named in names, from the last
// name to the first: the package writes the drawing last, so it becomes
// member 0. Each file is deleted once it is packed. 0, or 23 when a listed
// file cannot be read whole or is too long for its i32 size: an entry without
// its bytes would make the whole archive unreadable.
// Written into memberArchive from where it stands; the file's own failures
// raise its exception.
LONG KxPackMembers(CQUARNDataBase& document, const CString& folder, const CStringArray& names, CFile& memberArchive);
// The same into memory.
LONG KxPackMembers(CQUARNDataBase& document, const CString& folder, const CStringArray& names,
                   std::vector<BYTE>& memberArchive);
