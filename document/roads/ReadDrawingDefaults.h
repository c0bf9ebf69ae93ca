#pragma once

// What a drawing just read (from a file or a memory image) is given beside
// its body.

class CQUARNDataBase;

// The previous selection set, found or made without a handle: selection sets
// are never saved, so the drawing's handle counter stays as it was read and
// the drawing saves again byte for byte.
void KxSetReadPreviousSelectionSet(CQUARNDataBase& document);
