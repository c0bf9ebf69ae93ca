/*
 * Makes the item objects of the hatch-pattern collection, bound to it by index.
 */
#include "document/tables/automation/HatchPatterns.h"

#include "document/tables/automation/HatchPattern.h"

kxHatchPattern* CkxHatchPatterns::MakeItem(int index) { return new CkxHatchPattern(this, index); }
