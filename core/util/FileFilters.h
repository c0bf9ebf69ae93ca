#pragma once

// The filter text of the picture dialogs ("label|pattern|...||"). The
// drawing dialogs' filters come from the document's format registry.

#include "platform/mfc/String.h"

CString KxGetImageFilter();
