#pragma once

// The package worker behind the project writer: it writes a drawing and the
// files it needs into one folder and lists what it wrote.
//
// This is its least form: only the drawing itself is written. Its fonts,
// pictures, material images and external-reference drawings, and packaging a
// drawing other than the document (with a control, from a source path), come
// with the distribution export.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

class CQUARNDataBase;
class KxDocumentControl;

// Without a control: the document is saved into folder as the title of its
// FileName ("BasicDrawing" when it has none) with extension, at the version
// code (SetFileVersion), and that bare name is added to files unless files
// already holds it (case ignored). 1 when the drawing was written, else 0.
// With a control nothing is written yet and the result is 0.
int ExportReferencedDrawing(CQUARNDataBase& document, KxDocumentControl* control, const CString& source,
                            const CString& name, CStringArray& files, const CString& folder, const CString& extension,
                            int code, int mode);

// path's file name without folder and extension, followed by extension.
CString KxChangeExtension(const CString& path, const CString& extension);
