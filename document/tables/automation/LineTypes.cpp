/*
 * Makes items that refer to a table index and copy nothing.
 */
#include "document/tables/automation/LineTypes.h"

#include "document/tables/automation/LineType.h"

kxLineType* CkxLineTypes::MakeItem(int index) { return new CkxLineType(this, index); }
