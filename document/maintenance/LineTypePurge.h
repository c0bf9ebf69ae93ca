#pragma once

// The purge of line types. A line type is a record, not an object: pen
// styles name it by its index (pen style - 100), so removing one renumbers
// the pen styles of everything after it.

#include <vector>

class CQUARNDataBase;

// The indices, ascending, of the line types that no figure of the drawing
// (entities, attributes, layouts, blocks and table entries, erased ones too:
// they may come back) and not the active pen style select.
std::vector<int> KxFindUnusedLineTypes(const CQUARNDataBase& document);

// Removes the line types at those indices (ascending, each at most once)
// and renumbers every pen style that selects a later one; the drawing is
// marked modified when one went.
void KxRemoveLineTypes(CQUARNDataBase& document, const std::vector<int>& unused);
