#pragma once

// Scopes for code that draws: an object it made, deleted when the scope
// ends, and a DC's clip, put back as it was.

#include "platform/gdi/ClipCalls.h"
#include "platform/gdi/ObjectCalls.h"
#include "platform/gdi/RegionCalls.h"

// A pen, brush, region or bitmap the holder made (or none).
class KxOwnedGdiObject {
 public:
  explicit KxOwnedGdiObject(HGDIOBJ object) : m_object(object) {}
  KxOwnedGdiObject(const KxOwnedGdiObject&) = delete;
  KxOwnedGdiObject& operator=(const KxOwnedGdiObject&) = delete;
  ~KxOwnedGdiObject() {
    if (m_object != nullptr) DeleteObject(m_object);
  }
  HGDIOBJ Get() const { return m_object; }

 private:
  HGDIOBJ m_object;
};

// The DC's clip as it was when the scope began; no clip before means no
// clip after.
class KxSavedClip {
 public:
  explicit KxSavedClip(HDC dc) : m_dc(dc), m_saved(CreateRectRgn(0, 0, 0, 0)) {
    m_had = m_saved.Get() != nullptr && GetClipRgn(dc, m_saved.Get()) == 1;
  }
  KxSavedClip(const KxSavedClip&) = delete;
  KxSavedClip& operator=(const KxSavedClip&) = delete;
  ~KxSavedClip() { SelectClipRgn(m_dc, m_had ? m_saved.Get() : nullptr); }

  bool HadClip() const { return m_had; }

 private:
  HDC m_dc;
  KxOwnedGdiObject m_saved;
  bool m_had = false;
};
