#pragma once

// CKxDimStyleList: the document's dimension-style table, a named table of
// dimension styles without a spelling index: names are found without regard
// to case, erased styles stay members but no look-up sees them. Its records
// are the plain object-list records.

#include "annotation/dimstyles/DimStyle.h"
#include "document/tables/NamedTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"

class CKxDimStyleList : public KxNamedTable<CKxDimStyle> {
  DECLARE_DYNCREATE(CKxDimStyleList)

 public:
  CKxDimStyleList();

  // The IDispatch (no reference added) of the live style of that name, or null.
  IDispatch* FindDimStyle(const CString& name) const { return FindNameDispatch(name); }
  // The live style of that name, or a new one with the default variables
  // appended (in the root document of the table's document, made active
  // there and the document marked modified). Its IDispatch, no reference
  // added; null when the append fails.
  IDispatch* AddDimStyle(const CString& name);
};

// AddDimStyle on any dimension-style table (records/StyleTableAdd.h).
CKxDimStyle* KxAddDimStyle(KxNamedTable<CKxDimStyle>& table, const CString& name);
