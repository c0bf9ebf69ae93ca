#pragma once

// Whether a save may replace what a name points at: a regular file its user
// may write, or nothing yet. The outside writers (servers, converter
// libraries, the host's conversion) write by the name themselves, so the
// refusal comes before they are called: a folder, a device, a pipe or a
// socket stays what it is, and so does a read-only file.

#include "platform/mfc/String.h"

class CQUARNDataBase;

// False with the refusal's code in the document's FileError (access denied
// for what is no regular file, KX_ERR_FILE_READONLY for a read-only one).
bool KxSaveTargetIsFit(CQUARNDataBase& document, const CString& name);
