#pragma once

// The body of the document's settings undo record (type code 200, mode 2):
// the settings the description marks for it (SettingFields.h), in its order
// and widths, then the names of the active layer, text style and dimension
// style in the stream's text form.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CUndo;
class KxDocumentSettings;

struct KxActiveNames {
  CString layer;
  CString textStyle;
  CString dimStyle;
};

// The bytes the record's fixed fields take, before the names.
inline constexpr UINT kKxSettingsFixedBytes = 184;

// False when the stream refused or failed a write.
bool KxWriteSettingsBody(CUndo& undo, const KxDocumentSettings& settings, const KxActiveNames& names);

// Reads the body back from the stream's position straight into the settings;
// false at the first short read (what was read so far stays). Switches kept
// as 16 bits come back zero-extended.
bool KxReadSettingsBody(CUndo& undo, KxDocumentSettings& settings, KxActiveNames& names);
