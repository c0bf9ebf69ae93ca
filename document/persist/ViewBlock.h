#pragma once

// The view block of the document body: the active layout's view. In order:
// view centre x, y, the centre's z only from major version 3, the view size,
// and only from major version 3 the target point, draw mode (i32), the view
// rotations about Z, X and Y, edge mode (i32) and an extents box of six
// doubles, written as zeros and dropped when read. Doubles are 8 bytes.

class CKxArchive;
class CKxLayOut;

// Storing writes layout's view. Loading reads the whole block; the fields a
// file carries go into layout only when apply is set (a document loaded on
// behalf of another reads the block and drops it).
void KxSerializeViewBlock(CKxArchive& archive, CKxLayOut& layout, bool apply);

// The layout's limits, lower-left x, y and upper-right x, y, as 4 doubles.
// Loading puts them into layout.
void KxSerializeLimits(CKxArchive& archive, CKxLayOut& layout);
