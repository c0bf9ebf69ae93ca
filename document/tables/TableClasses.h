#pragma once

// The classes of the tables whose entries live in a layer above the document
// (blocks, text styles, dimension styles). That layer registers them at
// start-up (KxRegisterTableClasses); a drawing made before, or in a program
// without that layer, holds plain named tables of those kinds, whose entries
// are stand-ins (DefaultTableEntry.h).

#include "document/tables/NamedTable.h"

class CKxBlock;
class CKxDimStyle;
class CKxTextStyle;

struct KxTableClasses {
  // Each makes an empty table (one reference for the caller).
  KxNamedTable<CKxBlock>* (*makeBlocks)() = nullptr;
  KxNamedTable<CKxTextStyle>* (*makeTextStyles)() = nullptr;
  KxNamedTable<CKxDimStyle>* (*makeDimStyles)() = nullptr;
};

// Replaces the registered classes (members left null give plain tables).
void KxRegisterTableClasses(const KxTableClasses& classes);

// A new empty table of each kind: the registered class's, else a plain one.
KxNamedTable<CKxBlock>* KxMakeBlockTable();
KxNamedTable<CKxTextStyle>* KxMakeTextStyleTable();
KxNamedTable<CKxDimStyle>* KxMakeDimStyleTable();
