#include "platform/com/ClassRegistry.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <vector>

#include "platform/com/CoTaskMem.h"

// Named rather than anonymous: the registry type must be the same in every
// library that shares the process-wide instance.
namespace quarn_com_detail {

struct Entry {
  DWORD cookie;
  ClassRegistrationInfo info;
};

inline char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

inline bool SameProgId(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

class Registry {
 public:
  DWORD Add(ClassRegistrationInfo info) {
    if (!info.create) return 0;
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries) {
      if (e.info.clsid == info.clsid) return 0;
      if (!info.progId.empty() && SameProgId(e.info.progId, info.progId)) return 0;
    }
    const DWORD cookie = ++m_lastCookie;
    m_entries.push_back(Entry{cookie, std::move(info)});
    return cookie;
  }

  void Remove(DWORD cookie) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [cookie](const Entry& e) { return e.cookie == cookie; });
  }

  bool FindByProgId(std::u16string_view progId, CLSID* clsid) const {
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries)
      if (!e.info.progId.empty() && SameProgId(e.info.progId, progId)) {
        *clsid = e.info.clsid;
        return true;
      }
    return false;
  }

  bool FindProgId(REFCLSID clsid, std::u16string* progId) const {
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries)
      if (e.info.clsid == clsid) {
        *progId = e.info.progId;
        return true;
      }
    return false;
  }

  // A copy, so that the factory runs without the lock and may itself create
  // objects or register classes.
  bool FindFactory(REFCLSID clsid, ClassFactoryFunction* create) const {
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries)
      if (e.info.clsid == clsid) {
        *create = e.info.create;
        return true;
      }
    return false;
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<Entry> m_entries;
  DWORD m_lastCookie = 0;
};

// One registry for the process: visible to the dynamic linker so that a
// server library loaded later registers into the same one.
__attribute__((visibility("default"))) Registry& ProcessClassRegistry();

Registry& ProcessClassRegistry() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static Registry& registry = *new Registry;
  return registry;
}

}  // namespace quarn_com_detail

using quarn_com_detail::ProcessClassRegistry;

DWORD RegisterServerClass(ClassRegistrationInfo info) { return ProcessClassRegistry().Add(std::move(info)); }

void UnregisterServerClass(DWORD cookie) {
  if (cookie != 0) ProcessClassRegistry().Remove(cookie);
}

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  return ProcessClassRegistry().FindByProgId(progId, clsid) ? S_OK : CO_E_CLASSSTRING;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, char16_t** progId) {
  if (progId == nullptr) return E_INVALIDARG;
  *progId = nullptr;
  std::u16string name;
  if (!ProcessClassRegistry().FindProgId(clsid, &name) || name.empty()) return REGDB_E_CLASSNOTREG;
  auto* copy = static_cast<char16_t*>(CoTaskMemAlloc((name.size() + 1) * sizeof(char16_t)));
  if (copy == nullptr) return E_OUTOFMEMORY;
  std::memcpy(copy, name.c_str(), (name.size() + 1) * sizeof(char16_t));
  *progId = copy;
  return S_OK;
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  ClassFactoryFunction create;
  if (!(dwClsContext & CLSCTX_INPROC_SERVER) || !ProcessClassRegistry().FindFactory(rclsid, &create))
    return REGDB_E_CLASSNOTREG;
  if (pUnkOuter != nullptr) return CLASS_E_NOAGGREGATION;
  IUnknown* object = nullptr;
  try {
    object = create();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    // No exception crosses into the client; the class could not be made.
    return E_FAIL;
  }
  if (object == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = object->QueryInterface(riid, ppv);
  object->Release();
  if (FAILED(hr)) {
    *ppv = nullptr;
    return hr;
  }
  return S_OK;
}

CClassRegistration::CClassRegistration(REFCLSID clsid, std::u16string_view progId, ClassFactoryFunction create)
    : m_cookie(RegisterServerClass(ClassRegistrationInfo{clsid, std::u16string(progId), std::move(create)})) {}

CClassRegistration::~CClassRegistration() { UnregisterServerClass(m_cookie); }
