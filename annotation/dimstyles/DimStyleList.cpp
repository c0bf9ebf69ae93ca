#include "annotation/dimstyles/DimStyleList.h"

#include "document/DataBase.h"

IMPLEMENT_DYNCREATE(CKxDimStyleList, KxNamedTableBase)

CKxDimStyleList::CKxDimStyleList() { EnableAutomation(); }

CKxDimStyleList::~CKxDimStyleList() = default;

IDispatch* CKxDimStyleList::AddDimStyle(const CString& name) {
  CKxDimStyle* style = KxAddDimStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxDimStyle* KxAddDimStyle(KxNamedTable<CKxDimStyle>& table, const CString& name) {
  bool added = false;
  CKxDimStyle* style = table.FindOrAdd(
      name, [&](CKxDimStyle& made) { made.SetStyleNameValue(name); }, &added);
  if (CQUARNDataBase* document = added ? CQUARNDataBase::From(table.GetDocument()) : nullptr) {
    document->SetActiveDimStyle(name);
  }
  return style;
}
