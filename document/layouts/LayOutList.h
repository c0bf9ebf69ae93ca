#pragma once

// CKxLayOutList: the document's paper-space layouts. The Model layout is not
// a member; the document holds it apart. Names are matched without regard
// to case and are not required to be unique (the first live one wins); there
// is no spelling index.

#include <memory>

#include "core/automation/AutomationPart.h"
#include "core/automation/BuiltInDispatch.h"
#include "document/layouts/LayOut.h"
#include "document/tables/NamedTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxLayOutList : public KxBuiltInDispatch<KxNamedTable<CKxLayOut>> {
  DECLARE_DYNCREATE(CKxLayOutList)

 public:
  CKxLayOutList();
  ~CKxLayOutList() override;

  // The live layout of that name, or a new one appended under the document's
  // root document (the modified mark set). It is not made active.
  CKxLayOut* Add(const CString& name);
  using KxNamedTable::Add;
  // A layout a client made: appended without a name check; false for
  // anything that is not a live layout object.
  bool AddItem(IDispatch* object);
  // Erases a live member; false otherwise.
  bool RemoveItem(IDispatch* object);
  // Every node of every live layout's entities, erased ones included.
  LONG GetEntityCount() const;

  // A layout's entities take the list's document before the owning append.
  POSITION Add(CKxObject* object) override;
  // Each live layout's entities go first, then the layouts.
  void ReleaseAll() override;
  // Loading replaces the members; the native form (CKxObList's) appends.
  void SerializeInternet(CKxArchive& archive) override;

  // --- kxLayouts (the shared members are CKxObList's; Add, FindName,
  // AddItem and RemoveItem are the list's own) -------------------------------------
  using CKxObList::SetPosition;
  std::optional<bool> SetPosition(IDispatch* layout);
  HRESULT get__NewEnum(IUnknown** out);

  // The list's kxLayouts (no reference added); it also answers IUnknown,
  // IDispatch and kxObject.
  kxLayouts* GetLayoutsInterface() { return &m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }

 private:
  // The built-in IDispatch that documents hand around answers as kxLayouts does.
  IDispatch& DispatchPart() override { return m_interface; }
  KxAutomationPart<kxLayouts, CKxLayOutList> m_interface{*this};
};
