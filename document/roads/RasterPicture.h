#pragma once

// The raster picture of the save road: the active layout drawn into a bitmap
// and written in the format the name's extension names.

#include "platform/mfc/String.h"

class CQUARNDataBase;

// 1 when written. 0 with the unsupported-kind report when the control has no
// image files to write with; 0 with the file error of a picture that cannot
// be created when the drawing is empty or the bitmap cannot be made or
// written.
int KxSaveRasterPicture(CQUARNDataBase& document, const CString& path);
