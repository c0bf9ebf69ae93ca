#pragma once

// What few objects of a drawing carry, kept beside the object and made when
// the first of them is set: a label, a URL, a tool tip, and a handle whose
// text is not the plain form of a number (a client's or an old file's).

#include <optional>

#include "platform/mfc/String.h"

struct KxRareStrings {
  CString label;
  CString url;
  CString toolTip;
  std::optional<CString> handleText;
};
