#pragma once

// CKxLights: the drawing's lights: a default light that always exists and a
// named table of further lights in their order, each holding one reference
// the collection owns. The document holds the collection by value, so it
// outlives whatever its clients release.

#include "document/lights/Light.h"
#include "document/tables/NamedTable.h"

class KxLightRenderer;

class CKxLights : public CKxObject {
  DECLARE_DYNCREATE(CKxLights)

 public:
  // The lights of the drawing itself.
  static CKxLights& Of(CQUARNDataBase& document);
  static const CKxLights& Of(const CQUARNDataBase& document);

  CKxLights();
  ~CKxLights() override;

  // Held by value in its document: a client's last release keeps it.
  void OnFinalRelease() override;

  // The default light's record, an i32 count and each further light's record.
  void SerializeInternet(CKxArchive& archive) override;
  void SerializeNative(CKxArchive& archive) override;

  CQUARNDataBase* GetDocument() const { return m_document; }
  // Stores the document in the collection and in every light.
  void SetDocument(CQUARNDataBase* document);

  CKxLight& GetDefaultLight() { return m_defaultLight; }
  const CKxLight& GetDefaultLight() const { return m_defaultLight; }

  // Further lights only; the default light is not counted.
  int GetCount() const { return static_cast<int>(m_lights.GetCount()); }
  // Null outside 0..count-1. The collection keeps its reference.
  CKxLight* GetItem(int index) const;
  // The default light when its name matches, else the first further light of
  // that name, without regard to case; null when none.
  CKxLight* FindName(const CString& name);
  // Upper-cases name; returns the light of that name, or a new one with the
  // defaults appended; null without a document.
  CKxLight* AddLight(CString& name);
  bool RemoveAt(int index);
  // The default light stays.
  void RemoveAll();
  // The index of light among the further lights, -1 when absent.
  int IndexOf(const CKxLight* light) const;
  // A further light to the front (first) or to the back of the order.
  void MoveLight(CKxLight& light, bool toFront);

  // Sets up the back end's lighting: the default light as GL_LIGHT0 and the
  // enabled ones among the first seven further lights after it.
  void ApplyToGL(KxLightRenderer& renderer) const;

  // IUnknown, IDispatch, kxObject and kxLights are the interface part.
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }
  kxLights& Interface() { return m_interface; }

  // --- kxLights --------------------------------------------------------------
  // Lights go out as their kxLight interface with a reference for the
  // caller; a missing one is null. A light argument is any interface of a
  // light of this module. FindName is the collection's own.
  CKxLight* get_Item(LONG index) const { return GetItem(static_cast<int>(index)); }
  HRESULT get__NewEnum(LPUNKNOWN* out);
  HRESULT get_Count(LONG* out) const;
  CKxLight* Add(const CString& name);
  // True when the light joins.
  bool AddItem(IDispatch* light);
  void ChangeOrder(IDispatch* light, short toBack);
  HRESULT get_Default(kxLight** out);
  // The item is an index (16 or 32 bits), a name or a light, also by
  // reference; anything else removes nothing.
  bool RemoveItem(const VARIANT& item);

 private:
  using CKxObject::Serialize;
  void Serialize(CKxArchive& archive);
  void Append(CKxLight* light);

  CQUARNDataBase* m_document = nullptr;
  CKxLight m_defaultLight;
  KxNamedTable<CKxLight> m_lights;
  KxAutomationPart<kxLights, CKxLights> m_interface{*this};
};
