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
// names nothing yet, or that names a package folder left by a save whose
// process is gone (it is cleared first), made with mode 0700; folder
// receives its path in the system's form. False when it cannot be made.
bool MakeExtractionFolder(const CString& path, CString& folder);
// The same for a save's package folder, which is marked as the running
// process's while it lives (WorkFolderMark.h), so that a save that dies
// leaves a folder the next one may clear.
bool MakePackageFolder(const CString& path, CString& folder);
