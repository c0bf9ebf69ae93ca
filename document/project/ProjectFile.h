#pragma once

// The project container (.qnj): a drawing and the files it needs, packed in
// one file behind the native header. The header carries the compressed flag
// 1, and its payload inflates to a member archive whose first member is the
// drawing as a .qnw.

#include "platform/mfc/String.h"

class CQUARNDataBase;

// Unpacks the members into a fresh folder beside name and opens the first one
// through the open road. 1 on success: the document's extraction folder and
// extracted-files list then describe what was unpacked. 0 with FileError set
// otherwise, and nothing unpacked stays behind.
int OpenProjectFile(CQUARNDataBase& document, const CString& name);

// Packs the drawing and its dependencies into name. Nonzero on success; 0
// with FileError set otherwise. The file is replaced only once the new one is
// complete.
int SaveProjectFile(CQUARNDataBase& document, const CString& name);

// A new folder beside path named "<folder><title>_<i>" for the first i that
// names nothing yet, made with mode 0700 and marked as the running
// process's (WorkFolderMark.h) while it is used, so that a read or save
// that dies leaves a folder the next one of the same container clears; any
// such leftover of the container goes first, whatever its number. folder
// receives its path in the system's form. False when it cannot be made.
// An extraction folder goes to the configured temporary folder when path's
// folder is not writable; a package folder is always beside its target.
bool MakeExtractionFolder(const CString& path, CString& folder);
bool MakePackageFolder(const CString& path, CString& folder);
