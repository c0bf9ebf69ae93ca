#pragma once

// A holder of one picture object: empty, or made from a bitmap.

#include "platform/com/ComRef.h"
#include "platform/gdi/picture/OlePicture.h"

class CPictureHolder {
 public:
  // An empty picture (type PICTYPE_NONE).
  CPictureHolder();
  CPictureHolder(const CPictureHolder&) = delete;
  CPictureHolder& operator=(const CPictureHolder&) = delete;
  ~CPictureHolder() = default;

  // Replaces the picture by an empty one; false when none could be made.
  BOOL CreateEmpty();
  // Replaces the picture by one of bitmap and palette; with transferOwnership
  // the picture deletes both when it goes. A null bitmap makes an empty
  // picture; a handle that is not a bitmap leaves the holder empty and
  // answers false.
  BOOL CreateFromBitmap(HBITMAP bitmap, HPALETTE palette = nullptr, BOOL transferOwnership = FALSE);
  // The picture's type; PICTYPE_UNINITIALIZED without one.
  SHORT GetType() const;
  // The held picture with a reference for the caller; null without one.
  IPicture* GetPicture() const;
  // Its dispatch face with a reference for the caller; null without one.
  IDispatch* GetPictureDispatch() const;

  KxComRef<IPicture> m_pPict;
};
