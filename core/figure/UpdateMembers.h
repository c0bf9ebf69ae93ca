#pragma once

// The Update of every live figure of a list, in drawing order.

class CKxObList;

// Figures with nothing to drop (NeedsUpdate false) are passed over, and the
// whole list when it notes that none of its members has.
void KxUpdateMembers(const CKxObList& list);
