#include "annotation/dimstyles/DimStyleList.h"

#include "annotation/dimstyles/DimStyle.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"

IMPLEMENT_DYNCREATE(CKxDimStyleList, CKxObList)

CKxDimStyleList::CKxDimStyleList() : CKxObList(10) { EnableAutomation(); }

CKxDimStyleList::~CKxDimStyleList() = default;

CKxDimStyle* KxFindDimStyle(const CKxObList& table, const CString& name) {
  for (POSITION pos = table.GetHeadPosition(); pos;) {
    auto* style = dynamic_cast<CKxDimStyle*>(table.GetNext(pos));
    if (style && style->GetStyleName().CompareNoCase(name.GetString()) == 0) return style;
  }
  return nullptr;
}

IDispatch* CKxDimStyleList::FindDimStyle(const CString& name) const {
  CKxDimStyle* style = KxFindDimStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

IDispatch* CKxDimStyleList::AddDimStyle(const CString& name) {
  CKxDimStyle* style = KxAddDimStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxDimStyle* KxAddDimStyle(CKxObList& table, const CString& name) {
  if (CKxDimStyle* found = KxFindDimStyle(table, name)) return found;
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
