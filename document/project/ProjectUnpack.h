#pragma once

// The reading half of OpenProjectFile, up to the unpacked members.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class KxExtractionFolder;

// Reads the project file name and writes its members into folder; the plain
// name of member 0 goes to firstMember. 0 on success, else the file error:
// 1-14 when a file cannot be opened, read or written, 15 a wrong tag or a
// damaged header or member archive, 19 a payload that does not inflate or
// inflates beyond the inflate limit. The members are written as the payload
// inflates; on failure the folder removes what was written.
LONG KxUnpackProject(const CString& name, KxExtractionFolder& folder, CString& firstMember);
