#pragma once

// Table names match without regard to case (CString::CompareNoCase): two
// names match when their keys are equal. A name being looked up counts up to
// its first NUL, as the comparison reads it; an entry's name counts whole.

#include <string>

#include "platform/mfc/String.h"

// The key an entry is filed under.
std::u16string KxEntryNameKey(const CString& name);

// The key a name is looked up by.
std::u16string KxSearchNameKey(const CString& name);
