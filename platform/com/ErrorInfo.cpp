/*
 * Keeps one error object per thread and supplies the object that carries the details. A caller
 * fills an ErrorObject through ICreateErrorInfo and passes its IErrorInfo side to SetErrorInfo,
 * which stores a counted reference in the thread's slot. GetErrorInfo moves that reference out, so
 * an error is collected once, on the thread that set it.
 */
#include "platform/com/ErrorInfo.h"

#include <new>
#include <string>

#include "platform/com/RefCounted.h"

namespace {

class ErrorObject final : public KxRefCounted<ErrorObject, ICreateErrorInfo, IErrorInfo> {
 public:
  IUnknown* AnswerFor(REFIID riid) {
    // Both bases contain an IUnknown, so one has to be chosen, and always the same one: clients
    // compare IUnknown pointers to tell whether two interfaces belong to one object.
    if (riid == IID_IUnknown || riid == IID_ICreateErrorInfo) return static_cast<ICreateErrorInfo*>(this);
    if (riid == IID_IErrorInfo) return static_cast<IErrorInfo*>(this);
    return nullptr;
  }

  HRESULT SetGUID(REFGUID rguid) override {
    m_guid = rguid;
    return S_OK;
  }
  HRESULT SetSource(LPOLESTR text) override { return Store(&m_source, text); }
  HRESULT SetDescription(LPOLESTR text) override { return Store(&m_description, text); }
  HRESULT SetHelpFile(LPOLESTR text) override { return Store(&m_helpFile, text); }
  HRESULT SetHelpContext(DWORD context) override {
    m_helpContext = context;
    return S_OK;
  }

  HRESULT GetGUID(GUID* guid) override {
    if (guid == nullptr) return E_INVALIDARG;
    *guid = m_guid;
    return S_OK;
  }
  HRESULT GetSource(BSTR* out) override { return Hand(m_source, out); }
  HRESULT GetDescription(BSTR* out) override { return Hand(m_description, out); }
  HRESULT GetHelpFile(BSTR* out) override { return Hand(m_helpFile, out); }
  HRESULT GetHelpContext(DWORD* out) override {
    if (out == nullptr) return E_INVALIDARG;
    *out = m_helpContext;
    return S_OK;
  }

 private:
  ~ErrorObject() = default;

  // The copy is made first, so a failed allocation leaves the old text in the slot. Null text
  // clears it.
  static HRESULT Store(CBstr* slot, const OLECHAR* text) {
    CBstr copy(text);
    if (text != nullptr && copy.get() == nullptr) return E_OUTOFMEMORY;
    *slot = std::move(copy);
    return S_OK;
  }
  // The caller gets its own copy to free. A slot never set gives null with S_OK.
  static HRESULT Hand(const CBstr& slot, BSTR* out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = slot.Copy();
    if (slot.get() != nullptr && *out == nullptr) return E_OUTOFMEMORY;
    return S_OK;
  }

  GUID m_guid;
  CBstr m_source;
  CBstr m_description;
  CBstr m_helpFile;
  DWORD m_helpContext = 0;
};

// The calling thread's current error information; its reference is released
// when replaced, collected or when the thread ends.
class CurrentError {
 public:
  CurrentError() = default;
  CurrentError(const CurrentError&) = delete;
  CurrentError& operator=(const CurrentError&) = delete;
  ~CurrentError() { Reset(nullptr); }

  // Takes over the caller's reference without adding one. The slot is updated before Release,
  // since that may run a destructor that reaches this slot again.
  void Reset(IErrorInfo* info) {
    IErrorInfo* old = m_info;
    m_info = info;
    if (old) old->Release();
  }
  // The reference passes to the caller, who must release it.
  IErrorInfo* Take() {
    IErrorInfo* info = m_info;
    m_info = nullptr;
    return info;
  }

 private:
  IErrorInfo* m_info = nullptr;
};

CurrentError& ThreadError() {
  thread_local CurrentError current;
  return current;
}

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** pperrinfo) {
  if (pperrinfo == nullptr) return E_INVALIDARG;
  *pperrinfo = new (std::nothrow) ErrorObject();
  return *pperrinfo ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(ULONG dwReserved, IErrorInfo* perrinfo) {
  if (dwReserved != 0) return E_INVALIDARG;
  // Counted before Reset releases the old one: if the same object is set again and the slot holds
  // its last reference, the count goes from 1 to 2 and back to 1 instead of reaching 0.
  if (perrinfo) perrinfo->AddRef();
  ThreadError().Reset(perrinfo);
  return S_OK;
}

HRESULT GetErrorInfo(ULONG dwReserved, IErrorInfo** pperrinfo) {
  if (pperrinfo == nullptr) return E_INVALIDARG;
  *pperrinfo = nullptr;
  if (dwReserved != 0) return E_INVALIDARG;
  *pperrinfo = ThreadError().Take();
  // S_FALSE means that no error was waiting, as on a second call in a row.
  return *pperrinfo ? S_OK : S_FALSE;
}
