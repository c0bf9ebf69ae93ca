#pragma once

// Ordering of handle texts, for keeping the document's handle seed at the
// largest handle seen.

#include "platform/mfc/String.h"

// The larger of two handle texts compared as 64-bit counters (read as
// KxHexToBytes reads them); a tie gives a.
CString KxMaxHandleString(const CString& a, const CString& b);
