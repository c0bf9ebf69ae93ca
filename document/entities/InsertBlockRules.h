#pragma once

// Which block an InsertBlock name stands for, and whether the insert can be
// made. name is a block name or a drawing file whose title names the block;
// a leading "=" reloads that block from the file.

#include "platform/mfc/String.h"

class KxInsertBlockTable;

// blockName := the title of name (marker, folders and extension dropped).
// False only when a file that looks loadable could not be loaded (and, for a
// reload, no block of that title exists either). Without a block table the
// name is taken as it is.
bool KxResolveInsertBlock(KxInsertBlockTable* blocks, const CString& name, CString& blockName);
