#pragma once

// The bridge to the outside converters of DWG, DXF and DGN drawings. A
// converter library is handed the drawing as a memory image; without one the
// host converts through the control's drawing-conversion event and a
// temporary native drawing. A library's save or export writes a new file
// beside the target, which replaces the target only when the library
// succeeded. The bridge sets no FileError but for a target it could not
// replace: the open and save roads turn its failures into their codes.

#include <array>

#include "core/util/FileDialogHost.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

// Which converter libraries the install folder holds (by their fixed names)
// and load; a missing one makes its conversions the host's.
KxConverterModules KxGetLoadedConverters();

// Reads path through the DGN or DWG library into document (cleared by the
// caller); without the library through the host. FALSE on failure.
BOOL KxOpenWithConverter(bool dgn, CQUARNDataBase* document, WORD fileChecking, const CString& path);
// Writes document to path at cadSaveVersion through the DGN or DWG library
// (dxf: as DXF); without the library through the host. A library without
// the save entry fails.
BOOL KxSaveFromHandle(bool dgn, CQUARNDataBase* document, const CString& path, int dxf, WORD cadSaveVersion);
// Exports document to path as SVG (svg) or DWF through the DWG library at
// fileVersion, within rectangle (left, top, right, bottom); without the
// library through the host.
BOOL KxExportToFile(CQUARNDataBase* document, const CString& path, bool svg, LONG fileVersion,
                    const std::array<LONG, 4>& rectangle);

// The host converts path into a temporary native drawing, which is read into
// document; FileName becomes the source name as the host left it.
BOOL KxOpenByHostConversion(CQUARNDataBase* document, const CString& path);
// document goes into a temporary native drawing (version 5.1), which the host
// converts into path at version. The document's version fields and modified
// flag stay as they were.
BOOL KxSaveByHostConversion(CQUARNDataBase* document, const CString& path, LONG version);

// Creates a new empty file "<base><n><extension>" in the temporary folder for
// the smallest n from 0 that names nothing yet, exclusively, so that no other
// file is ever reused or overwritten; false when none can be made.
bool KxMakeTempFileName(CString& name, const CString& base, const CString& extension);
