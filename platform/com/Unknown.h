#pragma once

// The root interface of every automation object: interface discovery and the
// shared reference count that decides the object's lifetime.

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IUnknown {
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  // Objects die through Release, never through delete on an interface pointer.
  ~IUnknown() = default;
};

using LPUNKNOWN = IUnknown*;
