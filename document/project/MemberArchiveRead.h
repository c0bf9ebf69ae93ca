#pragma once

// Reading the member archive, the inflated payload of a project file:
// tag "QaurnelZipFormat", i32 count, then per member its name (a string),
// i32 size and that many bytes.

#include <span>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CFile;
class KxExtractionFolder;

// Writes every member of memberArchive into folder under its plain name; the
// plain name of member 0 goes to firstMember. 0 on success, otherwise the
// file error: 15 for a wrong tag or a damaged archive (no members, a count or
// size beyond the bytes there, a name that is no plain file name or that
// repeats another without regard to case), 1-14 when a member file cannot be
// created or written. A failure ends the extraction; what was written stays
// listed in folder, which removes it.
LONG KxExtractMembers(CFile& memberArchive, KxExtractionFolder& folder, CString& firstMember);
// The same from a member archive in memory.
LONG KxExtractMembers(std::span<BYTE> memberArchive, KxExtractionFolder& folder, CString& firstMember);
