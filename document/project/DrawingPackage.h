#pragma once

// The package worker behind the distribution export and the project writer:
// it writes a drawing and the files it refers to into one folder and lists
// what it wrote. It packs a copy: the drawing's own references, file name
// and versions stay as they were. In the copy every reference names the
// file's bare name in the folder.
//
// Packed now: the drawing, its pictures (the picture list's bitmaps and the
// files its image entities show) and its external-reference drawings, each
// with its own. Font files of text styles and the control's material images
// join at the one seam in DrawingPackage.cpp when their kinds keep files.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

class CQUARNDataBase;
class KxDocumentControl;
class KxPackageFolder;

// Packs document as name ("BasicDrawing" when empty) with the package's
// extension and version code. 1 when the drawing itself was written, else 0;
// what its dependencies gave is not counted.
int KxExportDrawingPackage(CQUARNDataBase& document, const CString& name, KxPackageFolder& package);

// The project writer's road: without a control the document is packed with
// what it refers to under the title of its FileName ("BasicDrawing" when it
// has none). With a control source is searched for from document, opened
// into a temporary document and packed as name; an empty source gives 0.
// A failed package without a control leaves in FileError what the drawing's
// own save reported, 0 when that is not why it failed.
int ExportReferencedDrawing(CQUARNDataBase& document, KxDocumentControl* control, const CString& source,
                            const CString& name, CStringArray& files, const CString& folder, const CString& extension,
                            int code, int mode);

// path's file name without folder and extension, followed by extension.
CString KxChangeExtension(const CString& path, const CString& extension);
