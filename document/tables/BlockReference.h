#pragma once

// What a figure that names a block (a block fill, an insert) adds when its
// references are collected, for the purge or for another drawing's tables.

#include "platform/win32/Types.h"

class CKxObList;
class CString;
class KxDocumentInterface;

// The block of that name in document's block table joins target -- a clone
// when deep (a table that owns its members), else the block itself -- unless
// target holds a live block of that name (without regard to case) already;
// the block then adds the blocks its own entities name. 1 when it joined.
LONG KxAddNamedBlock(KxDocumentInterface* document, const CString& name, CKxObList* target, bool deep);
