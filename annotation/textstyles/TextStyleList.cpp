#include "annotation/textstyles/TextStyleList.h"

#include "annotation/textstyles/TextStyle.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"

IMPLEMENT_DYNCREATE(CKxTextStyleList, CKxObList)

CKxTextStyleList::CKxTextStyleList() : CKxObList(10) { EnableAutomation(); }

CKxTextStyleList::~CKxTextStyleList() = default;

CKxTextStyle* KxFindTextStyle(const CKxObList& table, const CString& name) {
  for (POSITION pos = table.GetHeadPosition(); pos;) {
    auto* style = dynamic_cast<CKxTextStyle*>(table.GetNext(pos));
    if (style && style->GetStyleName().CompareNoCase(name.GetString()) == 0) return style;
  }
  return nullptr;
}

CKxTextStyle* CKxTextStyleList::FindName(const CString& name) const { return KxFindTextStyle(*this, name); }

IDispatch* CKxTextStyleList::FindNameDispatch(const CString& name) const {
  CKxTextStyle* style = FindName(name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

IDispatch* CKxTextStyleList::Add(const CString& name) {
  CKxTextStyle* style = KxAddTextStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxTextStyle* KxAddTextStyle(CKxObList& table, const CString& name) {
  if (CKxTextStyle* found = KxFindTextStyle(table, name)) return found;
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
