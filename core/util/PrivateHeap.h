#pragma once

// The module's private heap: point nodes, buffers and palettes come from
// here. It is the platform's process heap, which knows its blocks by address
// in a table of live blocks, so a size query or a free of an address the
// heap never handed out (or already took back) is answered from the table
// instead of touching memory. The drawing objects and colours live in the
// object storages beside it (core/storage/ObjectStorage.h): the size queries
// answer for their blocks too, which are given back by their objects alone.

#include "platform/win32/Types.h"

// A block of size bytes, or null when it cannot be had. A size of 0 still gives
// a block of its own.
void* KxAlloc(DWORD size);

// Gives the block back; null and addresses that are not live blocks are ignored.
void KxFree(void* block);

// count x size bytes cleared to zero; null when the product overflows 32 bits or
// the block cannot be had.
void* KxCalloc(DWORD count, DWORD size);

// The size the block was asked with (for a block of an object storage, its
// slot's size); 0 for null and for an address that is not a live block.
SIZE_T KxAllocSize(const void* block);

// A block of size holding min(size, old size) bytes of block, which is given
// back. Null block: a plain KxAlloc. On failure null, with block left alive. An
// address that is not a live block is left alone and gives null.
void* KxRealloc(void* block, DWORD size);

// TRUE when block is a live block of positive size.
BOOL KxIsHeapBlock(const void* block);
