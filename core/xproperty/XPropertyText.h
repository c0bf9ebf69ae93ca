#pragma once

// Code pages the properties convert their texts with.

#include "platform/win32/Types.h"

class CQUARNDataBase;

// The drawing's Windows code page, or the system ANSI code page without a
// (live) document.
UINT KxXDrawingCodePage(const CQUARNDataBase* document);

// Marks the document modified when there is a live one.
void KxXMarkModified(const CQUARNDataBase* document);
