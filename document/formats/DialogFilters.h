#pragma once

// The filter texts of the open and save dialogs ("label|pattern|...||") and
// the file-kind tests, made from the format registry.

#include "core/util/FileDialogHost.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// The open-dialog filter: "All Drawing Files", each drawing kind, the raster
// images together and "All Files"; with a control the host may replace it
// (event 5054).
CString KxGetOpenFilter(KxFileDialogHost* control, const KxConverterModules& converters);

// The save-dialog filter, followed after its closing "||" by one version code
// per native, DXF, converter and internet entry (100 for the project
// container); with a control the host may replace it (event 5058). Kinds of
// a converter are offered only while it is loaded.
CString KxGetSaveFilter(KxFileDialogHost* control, const KxConverterModules& converters);

// The 1-based index of the save-dialog entry to preselect for fileName: the
// entry whose pattern is "*" + the name's last 4 characters and whose version
// code matches (major x 100 + minor for native files, exportCode for DWG, DXF
// and DGN, 100 otherwise); failing that the first entry with that pattern;
// failing that 1.
int KxFilterIndexFromFileName(const CString& filter, const CString& fileName, int exportCode, int major, int minor);

// TRUE for the kinds the open dialog lists (DWG and DGN only while their
// converter is loaded); any other extension is left to the host (event 5055),
// and without a control it is refused.
BOOL KxIsValidOpenFormat(const CString& fileName, KxFileDialogHost* control, const KxConverterModules& converters);

// The last 4 characters are one of the raster image extensions.
BOOL KxIsImageFile(const CString& fileName);
