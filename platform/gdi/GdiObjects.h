#pragma once

// The handle table of drawing objects. A handle is a number handed out once and
// never reused, so a stale handle can never reach a newer object: every call
// looks its handles up here and fails when the type is wrong or the object gone.

#include "platform/gdi/GdiTypes.h"

#include <memory>
#include <vector>

inline constexpr DWORD OBJ_PEN = 1;
inline constexpr DWORD OBJ_BRUSH = 2;
inline constexpr DWORD OBJ_DC = 3;
inline constexpr DWORD OBJ_PAL = 5;
inline constexpr DWORD OBJ_FONT = 6;
inline constexpr DWORD OBJ_BITMAP = 7;
inline constexpr DWORD OBJ_REGION = 8;
inline constexpr DWORD OBJ_MEMDC = 10;
inline constexpr DWORD OBJ_EXTPEN = 11;

// Every object behind a handle. Subclasses are the pens, brushes, bitmaps,
// regions, palettes and device contexts.
class KxGdiObject {
 public:
  explicit KxGdiObject(DWORD type) : type_(type) {}
  virtual ~KxGdiObject() = default;
  KxGdiObject(const KxGdiObject&) = delete;
  KxGdiObject& operator=(const KxGdiObject&) = delete;

  DWORD Type() const { return type_; }

  // What GetObject writes for this object: the bytes needed when out is null,
  // else the bytes written (at most `bytes`); 0 when the object has no such form.
  virtual int Describe(int bytes, void* out) const;

  // Stock objects live for the whole process: deleting one succeeds and does nothing.
  bool stock = false;
  // Device contexts holding this object selected; while non-zero it cannot be deleted.
  int selections = 0;

 private:
  DWORD type_;
};

// Takes ownership and returns the new handle (never null).
HGDIOBJ KxInsertGdiObject(std::unique_ptr<KxGdiObject> object);

// The live object behind a handle, or null.
KxGdiObject* KxFindGdiObject(HGDIOBJ handle);

// The live object when it is of class T, else null.
template <class T>
T* KxFindGdiObject(HGDIOBJ handle) {
  return dynamic_cast<T*>(KxFindGdiObject(handle));
}

// The handle of a live object (the reverse look-up), or null.
HGDIOBJ KxHandleOf(const KxGdiObject* object);

enum class KxEraseResult { kErased, kStock, kSelected, kNotFound };

// Removes the object unless it is stock or selected into a device context.
KxEraseResult KxEraseGdiObject(HGDIOBJ handle);

// ---- the objects the drawing calls share -----------------------------------

struct KxDibLayout;  // platform/gdi/dib/DibPixels.h

// A bitmap: its pixels at their own depth and the layout that describes them.
// The bitmap calls fill it (and give it its GetObject form); a device context
// draws into the one selected.
class KxGdiBitmap : public KxGdiObject {
 public:
  KxGdiBitmap() : KxGdiObject(OBJ_BITMAP) {}

  std::shared_ptr<KxDibLayout> layout;  // null only for the stock 1 x 1 bitmap of a new memory DC
  std::vector<BYTE> storage;            // the bits, unless they live elsewhere
  BYTE* bits = nullptr;                 // the first byte of the bits as laid out
};
