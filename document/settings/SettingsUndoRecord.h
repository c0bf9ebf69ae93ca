#pragma once

// The body of the document's settings undo record (type code 200, mode 2):
// the drawing settings in a fixed order and widths, the three active colours,
// then the names of the active layer, text style and dimension style in the
// stream's text form. The object-snap mask, the switches outside the record
// and the file versions do not travel.

#include "document/settings/DrawingSettings.h"
#include "platform/mfc/String.h"

class CUndo;
class kxCmEntityColor;

struct KxActiveNames {
  CString layer;
  CString textStyle;
  CString dimStyle;
};

// The bytes the record's fixed fields take, before the names.
inline constexpr UINT kKxSettingsFixedBytes = 184;

// False when the stream refused or failed a write.
bool KxWriteSettingsBody(CUndo& undo, const KxDrawingSettings& settings, const kxCmEntityColor& color,
                         const kxCmEntityColor& fillBkColor, const kxCmEntityColor& fillColor,
                         const KxActiveNames& names);

// Reads the body back from the stream's position straight into the targets;
// false at the first short read (what was read so far stays). Switches kept
// as 16 bits come back zero-extended.
bool KxReadSettingsBody(CUndo& undo, KxDrawingSettings& settings, kxCmEntityColor& color, kxCmEntityColor& fillBkColor,
                        kxCmEntityColor& fillColor, KxActiveNames& names);
