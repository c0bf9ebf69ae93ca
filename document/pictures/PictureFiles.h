#pragma once

// What the picture list asks of the layer that knows the image formats: the
// render layer implements it and the control hands it out. Without one the
// list reads bitmap files by itself and writes none.

#include "platform/mfc/String.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class KxPictureFiles {
 public:
  virtual ~KxPictureFiles() = default;

  // The packed DIB of an image file in a new global block, or none; the
  // reader may set quality and keyColour.
  virtual HGLOBAL Read(const CString& path, DWORD& quality, LONG& keyColour) const = 0;
  // Writes a packed DIB or a DIB section in the format path's extension
  // names; false when the format is unknown or the write fails.
  virtual bool Save(HANDLE dibOrSection, const CString& path, DWORD quality, LONG keyColour) const = 0;
};
