/*
 * Builds the block table on CKxBlock's runtime class, with automation enabled.
 */
#include "annotation/blocks/BlockList.h"

IMPLEMENT_DYNCREATE(CKxBlockList, KxNamedTableBase)

CKxBlockList::CKxBlockList() : KxNamedTable(CKxBlock::GetThisClass()) { EnableAutomation(); }

CKxBlockList::~CKxBlockList() = default;
