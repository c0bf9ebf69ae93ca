#pragma once

// The drawing's code-page ids: indices 0..44 into a fixed table of names (the
// order of KxConstCodePage), each with a GDI character set. The Windows code
// page of an id is KxCodePageFromIndex (core/util/CodePageText.h).

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

inline constexpr int kKxCodePageCount = 45;
inline constexpr int kKxDefaultCharSet = 1;

// The table name of id; "system" for any id outside 0..44.
CString KxCodePageIdToName(int id);

// The id of the first table name containing the search text (case-sensitive).
// A null name, "system" or "none" (any case) searches for the system's ANSI
// code-page number instead. No match, a text of more than 11 characters and a
// failed code-page query give 0.
int KxCodePageIdFromName(const CString* name);

// Ids 28..44 have charsets of their own; lower ids give the default charset,
// higher ones the charset of id 44.
int KxCodePageCharSet(int id);
