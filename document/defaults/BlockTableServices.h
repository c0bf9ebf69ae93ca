#pragma once

// What the document's roads ask of the block table beyond finding entries by
// name. The block class provides the work; until it is linked in, each of
// these does nothing.

class CQUARNDataBase;
class CStringArray;

// Every external-reference block of document empties its entity list and
// registers its path with the control's main document; paths (may be null)
// receives each path that was registered.
void KxLoadAllXrefs(CQUARNDataBase& document, CStringArray* paths);

// Removes, in every block, the inserts that refer to that block itself.
void KxRemoveSelfReferences(CQUARNDataBase& document);
