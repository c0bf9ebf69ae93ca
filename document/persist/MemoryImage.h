#pragma once

// A drawing's memory image as a client's byte array, over the document's
// global-block images (SaveToGlobalMemory, LoadFromGlobalMemory): kxDocument's
// SaveToMemory and CreateFromMemory, and the project package's copies of a
// drawing.

#include "platform/com/Variant.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

// The image as a VT_UI1 array in byteArray and its size; E_POINTER for a
// null argument, E_FAIL when the body cannot be written or exceeds a LONG;
// S_OK with no array and size 0 when there is no room for one. The document,
// its version included, is left as it was.
HRESULT KxSaveToMemory(CQUARNDataBase& document, VARIANT* byteArray, LONG* size);

// Replaces document by the drawing the first size bytes of byteArray (a
// VT_UI1 array, directly or by reference) hold. What is no byte array, and
// a size of 0, is ignored with S_OK; a size beyond the array gives
// E_INVALIDARG with the drawing kept; a failed read E_FAIL and an empty
// drawing. The drawing read is unmodified.
HRESULT KxCreateFromMemory(CQUARNDataBase& document, const VARIANT& byteArray, LONG size);
