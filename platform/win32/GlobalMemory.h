#pragma once

// Global memory blocks as the platform hands them between modules. A fixed
// block's handle is its address; a moveable block's handle is a separate token
// that GlobalLock turns into the address. Every function checks the handle
// against the blocks that are alive, so a stale or foreign handle gives
// null/0 and ERROR_INVALID_HANDLE instead of touching memory.

#include "platform/win32/InstalledModule.h"
#include "platform/win32/Types.h"

using HGLOBAL = HANDLE;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_MODIFY = 0x0080;
inline constexpr UINT GMEM_DISCARDABLE = 0x0100;
inline constexpr UINT GMEM_DISCARDED = 0x4000;
inline constexpr UINT GMEM_INVALID_HANDLE = 0x8000;
inline constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Null when the size cannot be had (ERROR_NOT_ENOUGH_MEMORY) or the flags ask for
// something not kept here (ERROR_INVALID_PARAMETER). A moveable block of size 0
// is a discarded block: it has a handle but no memory.
KX_MODULE_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);

// The block's address; a moveable block's lock count goes up by one (at most 255).
KX_MODULE_API LPVOID GlobalLock(HGLOBAL block);

// TRUE while the block stays locked; FALSE with last error 0 when the count
// reaches 0, FALSE with ERROR_NOT_LOCKED when it was not locked.
KX_MODULE_API BOOL GlobalUnlock(HGLOBAL block);

// The size asked for; 0 for a discarded block and for a handle that is not alive.
KX_MODULE_API SIZE_T GlobalSize(HGLOBAL block);

// The lock count in the low byte, GMEM_DISCARDED for a discarded block;
// GMEM_INVALID_HANDLE for a handle that is not alive.
UINT GlobalFlags(HGLOBAL block);

// The handle of the block whose address this is; null when there is none.
HGLOBAL GlobalHandle(LPCVOID address);

// Null on success; the handle itself when it is not alive.
KX_MODULE_API HGLOBAL GlobalFree(HGLOBAL block);

// A new size, with GMEM_ZEROINIT clearing the bytes it adds. A fixed block, or a
// locked moveable one, may move only when flags hold GMEM_MOVEABLE; a fixed
// block that moves gets a new handle (its new address). Null on failure, with
// the old block unchanged. GMEM_MODIFY is refused (ERROR_INVALID_PARAMETER).
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
