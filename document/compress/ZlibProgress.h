#pragma once

// The progress figure of a run: the share of the input consumed, in percent.

#include "platform/win32/Types.h"

// 100 when the length is unknown (0). Large inputs divide the length first so
// the product of a 32-bit count never overflows.
int ZlibProgressPercent(ULONGLONG consumed, ULONGLONG length);
