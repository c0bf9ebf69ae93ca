#pragma once

// CKxSelectionSetList: the drawing's table of selection sets. It owns one
// reference to each set; a client's set lives on after the table let go of
// it until the client releases it. One set, "QUARN_PREVIOUS_SELSET", is the
// drawing's previous selection. Sets take no handles: no file holds them.

#include "core/automation/AutomationPart.h"
#include "document/selection/SelectionSet.h"
#include "document/tables/NamedTable.h"
#include "platform/mfc/String.h"
#include "typelib/generated/selection.h"

class CkxFilterObject;

class CKxSelectionSetList : public KxNamedTable<CKxSelectionSet> {
  DECLARE_DYNCREATE(CKxSelectionSetList)

 public:
  CKxSelectionSetList();

  // The set of that name (without regard to case), or a new empty one of the
  // table's document; null only when the table refuses it.
  CKxSelectionSet* AddSet(const CString& name);
  // Appends a set a client made unless the table holds one of its name.
  bool AddSet(CKxSelectionSet& set);
  // Takes the set (found by identity) out of the table.
  bool RemoveSet(CKxSelectionSet& set);
  // Every set leaves the table; with renewPrevious (the client's FreeAll) a
  // new empty previous selection joins it when the table has a document.
  void FreeAll(bool renewPrevious = true);
  // Every set lets go of its erased members.
  void RemoveDeletedItems();
  // The set of that name, emptied and filled with what filter passes.
  CKxSelectionSet* FilterSelect(const CString& name, CkxFilterObject& filter);
  // The previous selection set, found or made; the document's reference to it
  // follows.
  CKxSelectionSet* RenewPreviousSelection();

  // --- kxSelections ---------------------------------------------------------------
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }
  HRESULT get__NewEnum(LPUNKNOWN* out) const;
  LONG get_Count() const { return static_cast<LONG>(GetCount()); }
  CKxSelectionSet* Add(const CString& name) { return AddSet(name); }
  CKxSelectionSet* FindName(const CString& name) const { return KxNamedTable::FindName(name); }
  bool AddItem(IDispatch* set);
  bool RemoveItem(IDispatch* set);
  CKxSelectionSet* FilterSelect(const CString& name, IDispatch* filter);
  HRESULT CreateFilter(const VARIANT& types, const VARIANT& layers, kxFilterObject** out);

 private:
  using KxNamedTable::Add;
  KxAutomationPart<kxSelections, CKxSelectionSetList> m_interface{*this};
};
