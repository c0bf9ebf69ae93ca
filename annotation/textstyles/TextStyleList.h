#pragma once

// CKxTextStyleList: the document's text-style table, a named table of text
// styles without a spelling index: names are found without regard to case,
// erased styles stay members but no look-up sees them. Its records are the
// plain object-list records.

#include <optional>
#include <vector>

#include "annotation/textstyles/TextStyle.h"
#include "core/automation/AutomationPart.h"
#include "core/figure/automation/TableCollectionMembers.h"
#include "document/tables/NamedTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "typelib/generated/textstyles.h"

class CKxTextStyleList : public KxNamedTable<CKxTextStyle>,
                         public KxTableCollectionMembers<CKxTextStyleList, CKxTextStyle, kxTextstyle> {
  DECLARE_DYNCREATE(CKxTextStyleList)

 public:
  CKxTextStyleList();
  ~CKxTextStyleList() override;

  // The live style of that name, or a new one appended (in the root document
  // of the table's document, made active there and the document marked
  // modified). Its IDispatch, no reference added; null when the append fails.
  IDispatch* Add(const CString& name);
  using KxNamedTable::Add;
  using KxTableCollectionMembers::AddItem;
  using KxTableCollectionMembers::RemoveItem;

  // --- kxTextstyles (the shared members are CKxObList's and the table
  // collection's) ----------------------------------------------------------------
  using CKxObList::SetPosition;
  std::optional<bool> SetPosition(IDispatch* style) { return SetPositionOf<CKxTextStyle>(style); }
  using KxTableCollectionMembers::Add;
  using KxTableCollectionMembers::get__NewEnum;
  // A null object leaves the result as it was.
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* added);

  kxTextstyles& Interface() { return m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override;

 private:
  KxAutomationPart<kxTextstyles, CKxTextStyleList> m_interface{*this};
};

// Add of the table, on any text-style table (records/StyleTableAdd.h).
CKxTextStyle* KxAddTextStyle(KxNamedTable<CKxTextStyle>& table, const CString& name);

class CQUARNDataBase;

// The shape fonts and big fonts of the document's live text styles, each
// style resolved afresh; every path once, in table order.
std::vector<CString> KxTextStyleFontFiles(CQUARNDataBase& document);
