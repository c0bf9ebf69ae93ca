#include "annotation/textstyles/TextStyleList.h"

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"

IMPLEMENT_DYNCREATE(CKxTextStyleList, KxNamedTableBase)

CKxTextStyleList::CKxTextStyleList() { EnableAutomation(); }

CKxTextStyleList::~CKxTextStyleList() = default;

IDispatch* CKxTextStyleList::Add(const CString& name) {
  CKxTextStyle* style = KxAddTextStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxTextStyle* KxAddTextStyle(KxNamedTable<CKxTextStyle>& table, const CString& name) {
  if (CKxTextStyle* found = table.FindName(name)) return found;
  CQUARNDataBase* document = table.GetDocument();
  auto style = KxMakeObject<CKxTextStyle>();
  if (document) style->SetDocument(document->GetRootDocument());
  style->SetStyleNameValue(name);
  if (!table.Add(style.get())) return nullptr;
  CKxTextStyle* added = style.release();
  if (document) {
    document->SetActiveTextStyle(name);
    document->SetModifiedFlag(TRUE);
  }
  return added;
}
