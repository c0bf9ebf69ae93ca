#pragma once

// Picture objects over bitmap handles: what OleCreatePictureIndirect makes
// and what CPictureHolder keeps.

#include "platform/com/Picture.h"
#include "platform/gdi/GdiTypes.h"

// What a picture is made of: only bitmaps (type PICTYPE_BITMAP, with an
// optional palette) and the empty picture (PICTYPE_NONE) are taken.
struct PICTDESC {
  UINT cbSizeofstruct = sizeof(PICTDESC);
  UINT picType = PICTYPE_NONE;
  HBITMAP hbitmap = nullptr;
  HPALETTE hpal = nullptr;
};

// A new picture of description answering iid (IUnknown, IPicture, IDispatch or IPictureDisp), with a
// reference for the caller. With own the picture deletes the handles when
// it goes. E_INVALIDARG for a description of another type or size or a
// handle that is not a bitmap, E_NOINTERFACE for other interfaces.
HRESULT OleCreatePictureIndirect(const PICTDESC* description, REFIID iid, BOOL own, void** picture);
