#pragma once

// CKxLights: the drawing's lights: a default light that always exists and an
// ordered list of further lights, each holding one reference the collection
// owns. The document holds the collection by value, so it outlives whatever
// its clients release.

#include <vector>

#include "document/lights/Light.h"

class KxLightRenderer;

inline constexpr IID IID_kxLights{0xE08C3A33, 0x06B2, 0x4456, {0x8A, 0x8D, 0x60, 0xB4, 0x57, 0x0C, 0x93, 0xBC}};

class CKxLights : public CKxObject {
  DECLARE_DYNCREATE(CKxLights)

 public:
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
  int GetCount() const { return static_cast<int>(m_lights.size()); }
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

  // Sets up the back end's lighting: the default light as GL_LIGHT0 and the
  // enabled ones among the first seven further lights after it.
  void ApplyToGL(KxLightRenderer& renderer) const;

  // Answers kxLights with the built-in dispatch interface.
  void* GetInterface(const IID& iid) override;

  // Automation members. Lights are handed out as their kxLight interface
  // with a reference added for the caller; a missing one is null.
  HRESULT get_objectptr(LONG_PTR* out);
  HRESULT get_Item(long index, LPDISPATCH* out);
  HRESULT get__NewEnum(LPUNKNOWN* out);
  HRESULT get_Count(long* out) const;
  HRESULT Add(BSTR name, LPDISPATCH* out);
  HRESULT FindName(BSTR name, LPDISPATCH* out);
  HRESULT AddItem(LPDISPATCH light, VARIANT_BOOL* result);
  HRESULT ChangeOrder(LPDISPATCH light, short toBack);
  HRESULT get_Default(LPDISPATCH* out);
  HRESULT RemoveItem(VARIANT item, VARIANT_BOOL* result);

 private:
  void Serialize(CKxArchive& archive);
  void Append(CKxLight* light);

  CQUARNDataBase* m_document = nullptr;
  CKxLight m_defaultLight;
  std::vector<CKxLight*> m_lights;  // one reference each
};
