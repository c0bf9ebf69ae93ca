#pragma once

// The rules for names of table entries that recovery and the repair for old
// DXF readers apply, and the rename both go through.

#include "platform/mfc/String.h"

class CKxObject;
class KxNamedTableBase;

// Replaces each of < > / \ " ' : ; ? * , = by the capital letter A to L in
// that order; true when the name held one.
bool ReplaceInvalidTableChars(CString& name);

// Cuts the name to 31 characters and replaces every character other than
// 0-9, A-Z, a-z, "_" and "$" by "_"; true when a character was replaced (the
// cut alone does not count).
bool FixDXF14Name(CString& name);

// Renames entry, a live member of table, through its own rename; the
// entities on a renamed layer take its new name in every drawing. False,
// with nothing changed, when another live entry of the table holds the name
// or the entry's kind takes no name.
bool KxRenameTableEntry(KxNamedTableBase& table, CKxObject& entry, const CString& name);

// Renames entry to name, or, while another entry holds that, to name with
// one "$" more. A table of n live entries has at most n - 1 other names, so
// n tries find a free one; false (the entry keeps its name) when none did.
bool KxRenameTableEntryUnique(KxNamedTableBase& table, CKxObject& entry, const CString& name);
