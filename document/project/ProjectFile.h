#pragma once

// The project container (.qnj): a drawing and the files it needs, packed in
// one file behind the native header.

#include "platform/mfc/String.h"

class CQUARNDataBase;

// Unpacks the members into a fresh folder beside name and opens the first one
// through the open road. 1 on success; 0 with FileError set otherwise.
int OpenProjectFile(CQUARNDataBase& document, const CString& name);

// Packs the drawing and its dependencies into name. Nonzero on success; 0
// with FileError set otherwise.
int SaveProjectFile(CQUARNDataBase& document, const CString& name);

// A new folder beside path named "<folder><title>_<i>" for the first i that
// names nothing yet; false when it cannot be made.
bool MakeExtractionFolder(const CString& path, CString& folder);
