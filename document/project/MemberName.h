#pragma once

// The names members are unpacked under.

#include "platform/mfc/String.h"

// stored reduced to a plain file name: the part after its last '/' or '\'.
// False when that part cannot name a file of its own in the extraction
// folder: empty, "." or "..", or holding NUL or ':'.
bool KxPlainMemberName(const CString& stored, CString& plain);
