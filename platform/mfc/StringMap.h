#pragma once

// The maps keyed by text. Keys are compared exactly, letter case included
// (the block-name index relies on it); a key may be passed as a CString or as
// UTF-16 text, a null pointer counting as the empty key. Iteration order is
// that of CMap.

#include "platform/mfc/Map.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CMapStringToOb : public CMap<CString, const char16_t*, CObject*, CObject*> {
 public:
  explicit CMapStringToOb(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : CMap(blockSize) {}
};

class CMapStringToPtr : public CMap<CString, const char16_t*, void*, void*> {
 public:
  explicit CMapStringToPtr(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : CMap(blockSize) {}
};

class CMapStringToString : public CMap<CString, const char16_t*, CString, const char16_t*> {
 public:
  explicit CMapStringToString(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : CMap(blockSize) {}
};
