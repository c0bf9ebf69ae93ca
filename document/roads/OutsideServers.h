#pragma once

// The outside COM servers of XML and DXF files, created by ProgID. Each is
// handed the control's own dispatch interface, not the document's.

#include "platform/mfc/String.h"

class CQUARNDataBase;

inline constexpr const char16_t* kKxXmlServerProgId = u"QuarnelXML.kxXML";
inline constexpr const char16_t* kKxDxfReaderProgId = u"riduvevo.DXFFile";
inline constexpr const char16_t* kKxDxfWriterProgId = u"riduvevo.DXFOut";

// 1 when the XML server was created (its load or save then ran), else 0.
int KxOpenXML(CQUARNDataBase& document, const CString& path);
int KxSaveXML(CQUARNDataBase& document, const CString& path);
// The DXF server's result; 0 when it cannot be created.
int KxOpenDXF(CQUARNDataBase& document, const CString& path);
// The server writes a new file beside path, which replaces path only when
// the server says it wrote; its changes to the file name do not survive.
int KxSaveDXF(CQUARNDataBase& document, const CString& path);
// False while DisableRiduvEvo is set or the DXF reader is not registered.
bool KxCanReadDXF(CQUARNDataBase& document);
