/*
 * Adds dimension styles through the shared KxAddStyle, handing it the setter for the active
 * dimension style.
 */
#include "annotation/dimstyles/DimStyleList.h"

#include "annotation/records/StyleTableAdd.h"

IMPLEMENT_DYNCREATE(CKxDimStyleList, KxNamedTableBase)

CKxDimStyleList::CKxDimStyleList() { EnableAutomation(); }

IDispatch* CKxDimStyleList::AddDimStyle(const CString& name) {
  CKxDimStyle* style = KxAddDimStyle(*this, name);
  // FALSE adds no reference, so the caller must not release the result.
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxDimStyle* KxAddDimStyle(KxNamedTable<CKxDimStyle>& table, const CString& name) {
  return KxAddStyle(table, name, &KxActiveEntryChanges::SetActiveDimStyle);
}
