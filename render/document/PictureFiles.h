#pragma once

// The image files of a drawing's pictures: bitmap files by our own code, the
// other formats through the image module.

#include "document/pictures/PictureFiles.h"

class KxRenderPictureFiles final : public KxPictureFiles {
 public:
  HGLOBAL Read(const CString& path, DWORD& quality, LONG& keyColour) const override;
  bool Save(HANDLE dibOrSection, const CString& path, DWORD quality, LONG keyColour) const override;
};
