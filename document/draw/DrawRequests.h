#pragma once

// The arguments of the document's drawing services.

#include "core/geometry/Point3d.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win32/Types.h"

class CKxObList;

// DrawAll: the window lo-hi of the drawing into width x height pixels of dc
// at (left, top). mode above 0 is a print pass. entities null: the drawn
// layout's entities. scale above 0: drawing units per pixel. clip, when
// given, limits the render; attributeDc, when given, answers the device's
// questions in place of dc.
struct KxDrawAllRequest {
  LONG mode = 0;
  HDC dc = nullptr;
  KxPoint3d lo;
  KxPoint3d hi;
  LONG width = 0;
  LONG height = 0;
  LONG left = 0;
  LONG top = 0;
  CKxObList* entities = nullptr;
  bool fit = false;
  double scale = 0.0;
  const RECT* clip = nullptr;
  HDC attributeDc = nullptr;
};

// DrawToBitmap: a bitmap of the window lo-hi at width x height pixels, made
// compatible with referenceDc and halved until it fits limitKiB KiB (below
// 1: no limit). lo and hi come back as the window the pixels cover.
struct KxBitmapRequest {
  LONG mode = 0;
  HDC referenceDc = nullptr;
  LONG limitKiB = 0;
  KxPoint3d lo;
  KxPoint3d hi;
  LONG width = 0;
  LONG height = 0;
  CKxObList* entities = nullptr;
  double scale = 0.0;
};

// What DrawToBitmap made: the bitmap (null when none was made; the caller
// owns it), its pixels, and the size asked for, which a size limit may have
// made larger than the bitmap.
struct KxBitmapResult {
  HBITMAP bitmap = nullptr;
  void* bits = nullptr;
  LONG width = 0;
  LONG height = 0;
};
