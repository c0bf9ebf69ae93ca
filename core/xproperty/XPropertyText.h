#pragma once

// Code pages the properties convert their texts with.

#include "platform/win32/Types.h"

class KxDocumentInterface;

// The drawing's Windows code page, or the system ANSI code page without a
// document.
UINT KxXDrawingCodePage(const KxDocumentInterface* document);

// Marks the document modified when there is one.
void KxXMarkModified(KxDocumentInterface* document);
