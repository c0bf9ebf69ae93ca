#pragma once

// CKxTextStyleList: the document's text-style table, a named table of text
// styles without a spelling index: names are found without regard to case,
// erased styles stay members but no look-up sees them. Its records are the
// plain object-list records.

#include <optional>
#include <vector>

#include "annotation/textstyles/TextStyle.h"
#include "core/automation/AutomationPart.h"
#include "document/tables/NamedTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "typelib/generated/textstyles.h"

class CKxTextStyleList : public KxNamedTable<CKxTextStyle> {
  DECLARE_DYNCREATE(CKxTextStyleList)

 public:
  CKxTextStyleList();
  ~CKxTextStyleList() override;

  // The live style of that name, or a new one appended (in the root document
  // of the table's document, made active there and the document marked
  // modified). Its IDispatch, no reference added; null when the append fails.
  IDispatch* Add(const CString& name);
  using KxNamedTable::Add;
  // Appends a client's style (the reference it came with passes to the
  // list) in the table's document; no name test. False for anything else
  // and for a style already in this list.
  bool AddItem(IDispatch* object);
  // Erases a live member, which stays in the list; false for anything else.
  bool RemoveItem(IDispatch* object);

  // --- kxTextstyles (the shared members are CKxObList's) ------------------------
  using CKxObList::SetPosition;
  std::optional<bool> SetPosition(IDispatch* style) { return SetPositionOf<CKxTextStyle>(style); }
  HRESULT get__NewEnum(IUnknown** enumerator);
  HRESULT Add(BSTR name, kxTextstyle** style);
  // A null object leaves the result as it was.
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* added);
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* removed);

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
