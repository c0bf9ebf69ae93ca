#pragma once

// Numeric forms of the document's 8-byte handle counter. The counter is
// big-endian: byte 0 is the most significant. (Its increment and its
// hexadecimal text form are in core/util/HandleBytes.h.)

#include "platform/win32/Types.h"

inline constexpr int kKxHandleByteCount = 8;

// 256^k; 1 for k < 1. k above 7 does not fit and gives 0.
ULONGLONG KxPow256(int k);

// The sum of bytes[7 - k] x 256^k as a double.
double KxHandleBytesToDouble(const BYTE* bytes);

// Stores value in the 8 bytes, most significant first. Values that no counter
// can hold are clamped: below 0 (and NaN) to all zero, 2^64 and above to all 0xFF.
void KxDoubleToHandleBytes(double value, BYTE* bytes);

// Stores value in the 8 bytes, most significant first.
void KxU64ToHandleBytes(ULONGLONG value, BYTE* bytes);
