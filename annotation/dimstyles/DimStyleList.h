#pragma once

// CKxDimStyleList: the document's dimension-style table. It owns its styles
// and finds them by name without regard to case; its records are the plain
// object-list records. Erased styles stay members but no lookup sees them.

#include "core/object/ObList.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"

class CKxDimStyle;

class CKxDimStyleList : public CKxObList {
  DECLARE_DYNCREATE(CKxDimStyleList)

 public:
  CKxDimStyleList();
  ~CKxDimStyleList() override;

  // The IDispatch (no reference added) of the first live style of that name
  // (without regard to case), or null.
  IDispatch* FindDimStyle(const CString& name) const;
  // The live style of that name, or a new one with the default variables
  // appended (in the root document of the table's document, made active
  // there and the document marked modified). Its IDispatch, no reference
  // added; null when the append fails.
  IDispatch* AddDimStyle(const CString& name);
};

// The rules of the table over any list holding dimension styles (the
// document's table is a plain object list).
CKxDimStyle* KxFindDimStyle(const CKxObList& table, const CString& name);
// AddDimStyle of the table; the new style is made active through the
// document, which finds it when table is the document's own.
CKxDimStyle* KxAddDimStyle(CKxObList& table, const CString& name);
