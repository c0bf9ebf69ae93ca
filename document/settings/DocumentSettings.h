#pragma once

// KxDocumentSettings: a drawing's settings -- the values a new drawing resets
// (DrawingSettings.h), the active colours, the two switches outside them, and
// the body of the settings undo record they travel in (SettingsUndoRecord.h).
// The document owns one and records, marks and notifies around each change;
// this part only holds and carries the values.
//
// The active colours are automation objects a client may hold: they change
// in place and live as long as the settings.

#include <memory>

#include "document/settings/DrawingSettings.h"
#include "document/settings/SettingsUndoRecord.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;
class CUndo;
class KxDocumentInterface;
class kxCmEntityColor;

class KxDocumentSettings {
 public:
  // A new drawing's values, the colours by layer.
  KxDocumentSettings();
  ~KxDocumentSettings();
  KxDocumentSettings(const KxDocumentSettings&) = delete;
  KxDocumentSettings& operator=(const KxDocumentSettings&) = delete;

  // The settings of the drawing behind the services; null for none.
  static const KxDocumentSettings* Of(const KxDocumentInterface* document);
  static const KxDocumentSettings& Of(const CQUARNDataBase& document);

  // A new drawing's values and colours; the colour objects stay, and so
  // does the layer-zero rule, which is the program's rather than the
  // drawing's.
  void Reset();

  const KxDrawingSettings& GetValues() const { return m_values; }
  // For the records and the document's setters.
  KxDrawingSettings& Values() { return m_values; }

  kxCmEntityColor& GetActiveColor() const { return *m_activeColor; }
  kxCmEntityColor& GetActiveFillColor() const { return *m_activeFillColor; }
  kxCmEntityColor& GetActiveFillBkColor() const { return *m_activeFillBkColor; }
  // A negative stored value plus 1000: by layer 999, by block 998.
  int GetActivePenStyle() const;

  WORD GetLayerZeroByBlock() const { return m_layerZeroByBlock; }
  void SetLayerZeroByBlock(WORD rule) { m_layerZeroByBlock = rule; }
  DWORD GetKeepAttribHeight() const { return m_keepAttribHeight; }
  void SetKeepAttribHeight(DWORD keep) { m_keepAttribHeight = keep; }

  // The body of the settings undo record, with the names of the active
  // entries; false when the stream refused or failed a write.
  bool WriteUndoBody(CUndo& undo, const KxActiveNames& names) const;
  // Reads a body back into the values and colours; false at the first short
  // read (what was read so far stays).
  bool ReadUndoBody(CUndo& undo, KxActiveNames& names);

 private:
  struct ReleaseColor {
    void operator()(kxCmEntityColor* color) const;
  };
  using ColorRef = std::unique_ptr<kxCmEntityColor, ReleaseColor>;

  KxDrawingSettings m_values;
  ColorRef m_activeColor;
  ColorRef m_activeFillColor;
  ColorRef m_activeFillBkColor;
  WORD m_layerZeroByBlock = 0;
  DWORD m_keepAttribHeight = 0;
};
