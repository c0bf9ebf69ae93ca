#pragma once

// Whether a save may replace what a name points at: a regular file its user
// may write, or nothing yet. The outside writers (servers, converter
// libraries, the host's conversion) write by the name themselves, so the
// refusal comes before they are called: a folder, a device, a pipe or a
// socket stays what it is, and so does a read-only file.

#include <optional>

#include "document/persist/FileReplacement.h"
#include "platform/mfc/String.h"

class CQUARNDataBase;

// False with the refusal's code in the document's FileError (access denied
// for what is no regular file, KX_ERR_FILE_READONLY for a read-only one).
bool KxSaveTargetIsFit(CQUARNDataBase& document, const CString& name);

// For an outside writer that makes the file by its name and says whether it
// succeeded (a converter library, the DXF server): it is handed a new file
// beside the target, which replaces the target only once it succeeded, so
// a failed write leaves the target as it was. False, with the cause in the
// document's FileError, when the new file cannot be made or committed.
bool KxMakeReplacement(CQUARNDataBase& document, const CString& name,
                       std::optional<kxfile::FileReplacement>& replacement);
bool KxCommitWrittenReplacement(CQUARNDataBase& document, kxfile::FileReplacement& replacement);
