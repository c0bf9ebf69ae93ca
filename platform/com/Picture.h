#pragma once

// The OLE picture interface: a picture object that holds a bitmap or a
// metafile handle, reports its size in HIMETRIC (0.01 mm) and draws itself.

#include <cstdint>

#include "platform/com/Dispatch.h"
#include "platform/win32/Types.h"

// Handles are pointers here, so the handle type is as wide as one.
using OLE_HANDLE = std::uintptr_t;
using OLE_XSIZE_HIMETRIC = LONG;
using OLE_YSIZE_HIMETRIC = LONG;

enum : SHORT {
  PICTYPE_UNINITIALIZED = -1,
  PICTYPE_NONE = 0,
  PICTYPE_BITMAP = 1,
  PICTYPE_METAFILE = 2,
  PICTYPE_ICON = 3,
  PICTYPE_ENHMETAFILE = 4,
};

inline constexpr IID IID_IPicture{0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

// The dispatch face of the same object, as pictures are handed to clients.
inline constexpr IID IID_IPictureDisp{0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
using IPictureDisp = IDispatch;

struct IPicture : IUnknown {
  virtual HRESULT get_Handle(OLE_HANDLE* handle) = 0;
  virtual HRESULT get_hPal(OLE_HANDLE* palette) = 0;
  virtual HRESULT get_Type(SHORT* type) = 0;
  virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
  virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
  // The source rectangle is in HIMETRIC with y upward from the picture's
  // bottom edge, so (0, height, width, -height) is the whole picture upright;
  // it is stretched onto the device rectangle (x, y, cx, cy).
  virtual HRESULT Render(HANDLE dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XSIZE_HIMETRIC sourceX,
                         OLE_YSIZE_HIMETRIC sourceY, OLE_XSIZE_HIMETRIC sourceWidth, OLE_YSIZE_HIMETRIC sourceHeight,
                         const void* bounds) = 0;

 protected:
  ~IPicture() = default;
};
