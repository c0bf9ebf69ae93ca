// kxDocument's methods: the file roads, memory images, handles, code pages,
// maintenance and explode, each the document's own operation.

#include "core/object/Primary.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/automation/DocumentAutomation.h"
#include "document/defaults/BlockTableServices.h"
#include "document/persist/MemoryImage.h"
#include "document/settings/CodePageNames.h"
#include "platform/com/HResult.h"

namespace {

// The longest code-page name a client's text is cut to before the look-up.
constexpr int kMaxCodePageNameLength = 128;

// A reference already added for the caller.
KxComRef<IDispatch> Owned(IDispatch* found) { return KxComRef<IDispatch>::Attach(found); }

}  // namespace

void KxDocumentAutomation::GetBoundExtends(VARIANT& out) const { m_document.GetActiveExtents(out); }

bool KxDocumentAutomation::New() {
  // The table objects stay: clients holding a table keep a live object.
  return m_document.NewDocument(true, false, false) != 0;
}

bool KxDocumentAutomation::IsModified() const { return (m_document.GetModifiedFlag() & 0xFFFF) != 0; }

KxComRef<IDispatch> KxDocumentAutomation::GetFromID(LONG id) const {
  // Run-time ids are the objects' own, in this drawing or not.
  CKxObject* object = CKxObject::FromID(id);
  if (!object || !object->IsKindOf(RUNTIME_CLASS(CKxPrimary))) return {};
  return Owned(object->GetIDispatch(TRUE));
}

KxComRef<IDispatch> KxDocumentAutomation::GetFromHandle(BSTR handle) const {
  const CString text = handle ? CString(handle, static_cast<int>(SysStringLen(handle))) : CString();
  IDispatch* found = m_document.FindObjectByHandle(text, nullptr);
  if (found) found->AddRef();
  return Owned(found);
}

HRESULT KxDocumentAutomation::Purge(BSTR flag, VARIANT* out) {
  return m_document.Purge(CString(flag, static_cast<int>(SysStringLen(flag))), out);
}

HRESULT KxDocumentAutomation::AddPictureToList(BSTR name, const VARIANT& byteArray) {
  return m_document.AddPictureToList(name, byteArray);
}

void KxDocumentAutomation::InitMaxHandle() { m_document.InitMaxHandle(); }

CString KxDocumentAutomation::CreateNewHandle() { return m_document.NewHandle(1); }

KxObjectRef<CKxObject> KxDocumentAutomation::ExplodeProxies(const CString& proxyString, LONG byteCount) {
  // The block's one reference travels to the caller.
  return KxObjectRef<CKxObject>(KxBlockObject(m_document.ExplodeProxyString(proxyString, byteCount)));
}

CString KxDocumentAutomation::CodePageIdToString(SHORT id) const { return KxCodePageIdToName(id); }

SHORT KxDocumentAutomation::CodePageIdFromString(const CString& name) const {
  const CString copy = name.Left(kMaxCodePageNameLength);
  return static_cast<SHORT>(KxCodePageIdFromName(&copy));
}

void KxDocumentAutomation::FixDXF14TableNames() { m_document.FixDXF14TableNames(); }

void KxDocumentAutomation::ExplodeHatchesDXF12() { m_document.ExplodeHatchesDXF12(CString()); }

bool KxDocumentAutomation::ExplodeEx(KxConstExplodeEx flag) {
  return flag == EXPLODEEX_HATCHES && m_document.ExplodeHatchesKeep(CString()) > 0;
}

HRESULT KxDocumentAutomation::Recover(VARIANT_BOOL returnErrorInfoOnly, VARIANT* errorInfo) {
  if (!errorInfo) return E_POINTER;
  VariantClear(errorInfo);
  CStringArray findings;
  m_document.RecoverDrawing(findings, returnErrorInfoOnly != 0 ? 1 : 0);
  StringArrayToVariant(findings, *errorInfo);
  return S_OK;
}

HRESULT KxDocumentAutomation::SaveToMemory(VARIANT* byteArray, LONG* size) {
  return KxSaveToMemory(m_document, byteArray, size);
}

HRESULT KxDocumentAutomation::CreateFromMemory(const VARIANT& byteArray, LONG size) {
  return KxCreateFromMemory(m_document, byteArray, size);
}
