/*
 * Forwards the reading and saving of a drawing's pictures to the raster file functions, passing
 * quality and key colour through.
 */
#include "render/document/PictureFiles.h"

#include "render/raster/BitmapFile.h"

HGLOBAL KxRenderPictureFiles::Read(const CString& path, DWORD& quality, LONG& keyColour) const {
  return ReadImageFile(path, quality, keyColour, false);
}

bool KxRenderPictureFiles::Save(HANDLE dibOrSection, const CString& path, DWORD quality, LONG keyColour) const {
  return SaveDIBToFile(dibOrSection, path, quality, keyColour);
}
