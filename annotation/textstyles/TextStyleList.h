#pragma once

// CKxTextStyleList: the document's text-style table. It owns its styles and
// finds them by name without regard to case; its records are the plain
// object-list records. Erased styles stay members but no lookup sees them.

#include "core/object/ObList.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"

class CKxTextStyle;

class CKxTextStyleList : public CKxObList {
  DECLARE_DYNCREATE(CKxTextStyleList)

 public:
  CKxTextStyleList();
  ~CKxTextStyleList() override;

  // The first live style of that name (without regard to case), or null.
  CKxTextStyle* FindName(const CString& name) const;
  // The same as its IDispatch, no reference added.
  IDispatch* FindNameDispatch(const CString& name) const;
  // The live style of that name, or a new one appended (in the root document
  // of the table's document, made active there and the document marked
  // modified). Its IDispatch, no reference added; null when the append fails.
  IDispatch* Add(const CString& name);
  using CKxObList::Add;
};

// The rules of the table over any list holding text styles (the document's
// table is a plain object list).
CKxTextStyle* KxFindTextStyle(const CKxObList& table, const CString& name);
// Add of the table; the new style is made active through the document,
// which finds it when table is the document's own.
CKxTextStyle* KxAddTextStyle(CKxObList& table, const CString& name);
