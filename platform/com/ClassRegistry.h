#pragma once

// The in-process class registry: servers register their classes by CLSID and
// ProgID with a function that makes a new object, and clients create objects
// through CoCreateInstance and CLSIDFromProgID as they would through the
// system. A server registers from its own translation unit or shared library
// with a CClassRegistration object, which unregisters when it goes (on unload).

#include <functional>
#include <string>
#include <string_view>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;
inline constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
inline constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

// Makes a new object holding one reference for the caller, or null when it
// cannot. It may also throw; the registry turns that into a failure HRESULT.
using ClassFactoryFunction = std::function<IUnknown*()>;

struct ClassRegistrationInfo {
  CLSID clsid;
  std::u16string progId;  // may be empty: then the class is reached by CLSID only
  ClassFactoryFunction create;
};

// Adds a class. Returns a cookie (never 0) for UnregisterServerClass, or 0 when the
// CLSID or the ProgID is taken already or the entry has no factory: a second
// server never silently takes over a class.
DWORD RegisterServerClass(ClassRegistrationInfo info);
void UnregisterServerClass(DWORD cookie);

// ProgIDs compare without regard to ASCII case, as registry keys do.
// Unknown ProgID: CO_E_CLASSSTRING.
HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);
// *progId is a CoTaskMemAlloc'd copy for the caller. Unknown CLSID or a class
// without ProgID: REGDB_E_CLASSNOTREG.
HRESULT ProgIDFromCLSID(REFCLSID clsid, char16_t** progId);
// Creates an object of the class and asks it for riid. Unknown class (or a
// context without CLSCTX_INPROC_SERVER): REGDB_E_CLASSNOTREG; outer given:
// CLASS_E_NOAGGREGATION; the object lacks riid: E_NOINTERFACE (the object is
// released again); the factory failed: E_OUTOFMEMORY or E_FAIL.
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, void** ppv);

// Registers a class for as long as it lives.
class CClassRegistration {
 public:
  CClassRegistration(REFCLSID clsid, std::u16string_view progId, ClassFactoryFunction create);
  ~CClassRegistration();
  CClassRegistration(const CClassRegistration&) = delete;
  CClassRegistration& operator=(const CClassRegistration&) = delete;

  // False when the class could not be registered (taken already).
  bool IsRegistered() const noexcept { return m_cookie != 0; }

 private:
  DWORD m_cookie = 0;
};
