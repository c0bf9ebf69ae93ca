#pragma once

// The control's alternative TrueType font (its persisted "AltTTFFont"), whose
// face and styles a text style made by the table's Add takes.

#include "platform/mfc/String.h"

struct KxAlternativeFont {
  CString face = u"Arial";
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};
