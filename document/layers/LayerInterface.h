#pragma once

// The automation interface parts of a layer (kxLayer) and of the layer table
// (kxLayers). They have no state: each reaches its object by reference and
// shares that object's single reference count. Late-bound calls go through
// the module's type information of the interface.

#include "core/automation/DispatchPart.h"
#include "platform/com/Dispatch.h"
#include "typelib/generated/layers.h"

class CKxLayer;
class CKxLayerList;
class CKxObject;

class XinterfaceKxLayer final : public KxDispatchPart<kxLayer> {
 public:
  explicit XinterfaceKxLayer(CKxLayer& owner);
  XinterfaceKxLayer(const XinterfaceKxLayer&) = delete;
  XinterfaceKxLayer& operator=(const XinterfaceKxLayer&) = delete;

  // --- kxPrimary ---
  HRESULT get_Label(BSTR* label) override;
  HRESULT put_Label(BSTR label) override;
  HRESULT get_Type(BSTR* type) override;
  HRESULT get_ID(LONG* id) override;
  HRESULT get_Handle(BSTR* handle) override;
  HRESULT put_Handle(BSTR handle) override;
  HRESULT Update() override;
  HRESULT Erase() override;
  HRESULT Copy(kxPrimary** copy) override;
  HRESULT get_XProperties(kxXProperties** properties) override;
  HRESULT get_Deleted(VARIANT_BOOL* deleted) override;
  HRESULT put_Deleted(VARIANT_BOOL deleted) override;

  // --- kxLayer ---
  HRESULT get_LayerName(BSTR* name) override;
  HRESULT put_LayerName(BSTR name) override;
  HRESULT get_PenColor(kxColor** colour) override;
  HRESULT get_PenStyle(KxConstPen* style) override;
  HRESULT put_PenStyle(KxConstPen style) override;
  HRESULT put_Frozen(VARIANT_BOOL frozen) override;
  HRESULT get_Frozen(VARIANT_BOOL* frozen) override;
  HRESULT put_Lock(VARIANT_BOOL locked) override;
  HRESULT get_Lock(VARIANT_BOOL* locked) override;
  HRESULT get_LineWeight(KxConstLineWeight* weight) override;
  HRESULT put_LineWeight(KxConstLineWeight weight) override;

 private:
  CKxLayer& m_owner;
};

class XinterfaceKxLayerList final : public KxDispatchPart<kxLayers> {
 public:
  explicit XinterfaceKxLayerList(CKxLayerList& owner);
  XinterfaceKxLayerList(const XinterfaceKxLayerList&) = delete;
  XinterfaceKxLayerList& operator=(const XinterfaceKxLayerList&) = delete;

  // --- kxLayers ---
  // Layers are handed out as kxLayer with a reference for the caller; a
  // missing one is a null result. Every member answers S_OK.
  HRESULT get_Start(kxLayer** layer) override;
  HRESULT get_Last(kxLayer** layer) override;
  HRESULT get_Next(kxLayer** layer) override;
  HRESULT get_Previous(kxLayer** layer) override;
  HRESULT SetPosition(IDispatch* layer, VARIANT_BOOL* result) override;
  HRESULT get_Item(LONG index, kxLayer** layer) override;
  HRESULT get__NewEnum(IUnknown** enumerator) override;
  HRESULT get_Count(LONG* count) override;
  HRESULT Add(BSTR name, kxLayer** layer) override;
  HRESULT FindName(BSTR name, kxLayer** layer) override;
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* result) override;
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* result) override;
  HRESULT ChangeOrder(IDispatch* object, SHORT toBack) override;
  HRESULT MoveBefore(IDispatch* source, IDispatch* destination, VARIANT_BOOL* result) override;
  HRESULT MoveAfter(IDispatch* source, IDispatch* destination, VARIANT_BOOL* result) override;

 private:
  CKxLayerList& m_owner;
};
