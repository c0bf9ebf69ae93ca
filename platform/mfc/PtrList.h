#pragma once

// CPtrList: a list of untyped pointers (the automation collections keep their
// reference-counted members in one).

#include "platform/mfc/List.h"

class CPtrList : public CList<void*, void*> {
 public:
  explicit CPtrList(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : CList(blockSize) {}
};
