#pragma once

// The host's say in the file dialogs, through the control's events: it may
// replace a dialog's filter and accept file kinds the module does not read.

#include "core/util/FileDialogHost.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// The filter after the host saw it in event 5054 (open) or 5058 (save): a
// string in result value 0 wins over what the handler left in the argument.
CString KxOfferOpenFilterToHost(KxFileDialogHost& control, const CString& filter);
CString KxOfferSaveFilterToHost(KxFileDialogHost& control, const CString& filter);

// The host's answer for extension (event 5055): its accept flag, which result
// value 1 overrides; FALSE when it says nothing.
BOOL KxAskHostToAcceptOpenFormat(KxFileDialogHost& control, const CString& extension);
