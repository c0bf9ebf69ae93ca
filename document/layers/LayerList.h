#pragma once

// CKxLayerList: the document's layer table. Its name look-ups are the named
// table's with a spelling index in front (NamedTableBase.h): a name looked up
// as it was added is answered from the index; every other spelling, and a
// layer that left the index, is found without regard to case.

#include "core/automation/AutomationPart.h"
#include "core/figure/automation/TableCollectionMembers.h"
#include "document/layers/Layer.h"
#include "document/tables/NamedTable.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "typelib/generated/layers.h"

class CKxLayerList : public KxNamedTable<CKxLayer>, public KxTableCollectionMembers<CKxLayerList, CKxLayer, kxLayer> {
  DECLARE_DYNCREATE(CKxLayerList)

 public:
  CKxLayerList();
  ~CKxLayerList() override;

  // A layer leaving for good (a purge) also leaves the caches of the figures
  // that resolved it.
  void RemoveAt(POSITION position) override;

  // The existing layer of that name, or a new one set up from the
  // document's active colour and pen style, appended and made the active
  // layer. IDispatch without an added reference.
  LPDISPATCH Add(const CString& name);
  using KxNamedTable::Add;
  // Makes sure a layer of that name exists, without Add's settings.
  void RegisterLayer(const CString& name);
  using KxTableCollectionMembers::AddItem;
  using KxTableCollectionMembers::RemoveItem;
  // Moves the spelling of a layer being renamed.
  void RenameKey(const CString& oldName, const CString& newName) { MoveSpelling(oldName, newName); }

  // The layer behind an automation argument, when it is one; null otherwise.
  static CKxLayer* LayerFromDispatch(IUnknown* object);

  // --- kxLayers (the list's shared members are CKxObList's and the table
  // collection's; AddItem is the plain one) ---------------------------------------
  using CKxObList::SetPosition;
  std::optional<bool> SetPosition(IDispatch* layer) { return SetPositionOf<CKxLayer>(layer); }
  using KxTableCollectionMembers::Add;
  using KxTableCollectionMembers::get__NewEnum;

  kxLayers& Interface() { return m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override;

 private:
  // A new layer of that name, given the root document of the list's one.
  CKxLayer* CreateLayer(const CString& name) const;

  KxAutomationPart<kxLayers, CKxLayerList> m_interface{*this};
};
