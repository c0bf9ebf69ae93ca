#pragma once

// CStringArray: the array of strings the document keeps its name lists in
// (support paths, font names, recovery findings).

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CStringArray : public CArray<CString, const CString&> {};
