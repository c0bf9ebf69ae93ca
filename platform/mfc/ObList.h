#pragma once

// CObList: the list of CObject pointers that every table and entity list of a
// drawing is built on. It holds pointers only; who owns the objects is the
// business of the class that uses it.

#include "platform/mfc/List.h"
#include "platform/mfc/Object.h"

class CObList : public CList<CObject*, CObject*> {
  DECLARE_DYNAMIC(CObList)

 public:
  explicit CObList(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : CList(blockSize) {}
};
