#pragma once

// CKxLayerList: the document's layer table. A case-sensitive map from a
// name to its layer stands in front of the list, so that a name looked up as
// it was added is answered without a walk; the list stays the authority and
// every other spelling falls back to a case-insensitive search.

#include "core/automation/AutomationPart.h"
#include "core/object/ObList.h"
#include "document/layers/Layer.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringMap.h"
#include "typelib/generated/layers.h"

class CKxLayerList : public CKxObList {
  DECLARE_DYNCREATE(CKxLayerList)

 public:
  static constexpr INT_PTR kBlockSize = 10;

  CKxLayerList();
  // Releases the layers while the name map still exists.
  ~CKxLayerList() override;

  // The list record, unchanged; loading appends through Add and so fills
  // the map.
  void SerializeInternet(CKxArchive& archive) override;
  void SerializeNative(CKxArchive& archive) override;

  // Each keeps the map in step with the list: an appended layer takes the
  // entry of its name, a removed one leaves the map.
  void RemoveAt(POSITION position) override;
  void RemoveAll() override;
  POSITION Add(CKxObject* object) override;
  POSITION AddTail(CKxObject* object) override;

  // The live layer of that name: the map's entry when it holds one (null
  // when that layer is erased), else the first live layer whose name equals
  // it without regard to case.
  CKxLayer* FindName(const CString& name) const;
  // The same as IDispatch, no reference added.
  LPDISPATCH FindNameDispatch(const CString& name) const;
  // The existing layer of that name, or a new one set up from the
  // document's active colour and pen style, appended and made the active
  // layer. IDispatch without an added reference.
  LPDISPATCH Add(const CString& name);
  // Makes sure a layer of that name exists, without Add's settings.
  void RegisterLayer(const CString& name);
  // Appends a client's layer (the reference it came with passes to the
  // list); false for anything else and for a layer already in this list.
  bool AddItem(IDispatch* object);
  // Erases a live member; false for anything else.
  bool RemoveItem(IDispatch* object);
  // Moves the map entry of a layer being renamed.
  void RenameKey(const CString& oldName, const CString& newName);

  // The layer behind an automation argument, when it is one; null otherwise.
  static CKxLayer* LayerFromDispatch(IUnknown* object);

  // --- kxLayers (the list's shared members are CKxObList's; AddItem is the
  // table's own) ------------------------------------------------------------------
  using CKxObList::SetPosition;
  std::optional<bool> SetPosition(IDispatch* layer) { return SetPositionOf<CKxLayer>(layer); }
  HRESULT get__NewEnum(IUnknown** enumerator);
  HRESULT Add(BSTR name, kxLayer** layer);
  // A null object leaves the result as it was.
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* removed);

  kxLayers& Interface() { return m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override;

 private:
  void MapLayer(CKxObject* object);
  // Drops every entry that leads to object, whatever its key.
  void UnmapObject(const CObject* object);
  // A new layer of that name, given the root document of the list's one.
  CKxLayer* CreateLayer(const CString& name) const;

  CMapStringToOb m_names{kBlockSize};
  KxAutomationPart<kxLayers, CKxLayerList> m_interface{*this};
};
