#pragma once

// How a save road says that the target's kind has no writer in this build,
// on the root document where FileError lives.

#include "platform/mfc/String.h"

class CQUARNDataBase;

// "no DXF writer is installed": an outside converter, server or host would
// write kind, and none is there.
void KxReportWriterNotInstalled(CQUARNDataBase& document, const CString& kind);
// "no PNG writer is part of this build": the writer is the module's own and
// not built yet.
void KxReportWriterNotBuilt(CQUARNDataBase& document, const CString& kind);
// "no writer of this kind of file is installed": a kind the registry does not
// know, which the host's conversion did not take either.
void KxReportNoWriterForKind(CQUARNDataBase& document);

// The host's conversion of path at the default version, for a kind the module
// has no writer of its own for: 1 when the host wrote it; when it did not and
// named no cause, no writer of this kind is installed.
int KxSaveByHostOrReport(CQUARNDataBase& document, const CString& path);
