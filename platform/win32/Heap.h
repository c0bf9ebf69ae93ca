#pragma once

// The process heap. Blocks are known by their address in a table of live
// blocks, so HeapSize and HeapValidate can answer for any pointer that arrives
// from outside (an automation client's object reference, say) without touching it.

#include "platform/win32/Types.h"

inline constexpr DWORD HEAP_NO_SERIALIZE = 0x0001;
inline constexpr DWORD HEAP_GENERATE_EXCEPTIONS = 0x0004;
inline constexpr DWORD HEAP_ZERO_MEMORY = 0x0008;
inline constexpr DWORD HEAP_REALLOC_IN_PLACE_ONLY = 0x0010;

// The one heap there is; the other functions refuse any other handle.
HANDLE GetProcessHeap();

// Null when the memory cannot be had; with HEAP_GENERATE_EXCEPTIONS,
// std::bad_alloc instead. Cleared only with HEAP_ZERO_MEMORY.
LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);

// FALSE (ERROR_INVALID_PARAMETER) for a block that is not alive; null is that too.
BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID block);

// The size asked for. (SIZE_T)-1 for a block that is not alive, as the platform
// answers: callers must compare with that, not test for a positive size.
SIZE_T HeapSize(HANDLE heap, DWORD flags, LPCVOID block);

// Keeps min(old, new) bytes and clears what is added (with or without
// HEAP_ZERO_MEMORY: a block shrunk in place and grown back shows zeros). With
// HEAP_REALLOC_IN_PLACE_ONLY it fails rather than move the block.
LPVOID HeapReAlloc(HANDLE heap, DWORD flags, LPVOID block, SIZE_T bytes);

// TRUE for a live block; with block null, TRUE for the process heap itself.
BOOL HeapValidate(HANDLE heap, DWORD flags, LPCVOID block);
