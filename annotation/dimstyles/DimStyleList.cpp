#include "annotation/dimstyles/DimStyleList.h"

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"

IMPLEMENT_DYNCREATE(CKxDimStyleList, KxNamedTableBase)

CKxDimStyleList::CKxDimStyleList() { EnableAutomation(); }

CKxDimStyleList::~CKxDimStyleList() = default;

IDispatch* CKxDimStyleList::AddDimStyle(const CString& name) {
  CKxDimStyle* style = KxAddDimStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxDimStyle* KxAddDimStyle(KxNamedTable<CKxDimStyle>& table, const CString& name) {
  if (CKxDimStyle* found = table.FindName(name)) return found;
  CQUARNDataBase* document = table.GetDocument();
  auto style = KxMakeObject<CKxDimStyle>();
  if (document) style->SetDocument(document->GetRootDocument());
  style->SetStyleNameValue(name);
  if (!table.Add(style.get())) return nullptr;
  CKxDimStyle* added = style.release();
  if (document) {
    document->SetActiveDimStyle(name);
    document->SetModifiedFlag(TRUE);
  }
  return added;
}
