/*
 * Holds a drawing's setting values and its three active colour objects, and passes itself to the
 * settings record functions for undo.
 */
#include "document/settings/DocumentSettings.h"

#include "core/color/EntityColor.h"

// The colours are reference counted, so the smart pointers give up a reference instead of
// deleting.
void KxDocumentSettings::ReleaseColor::operator()(kxCmEntityColor* color) const { color->Release(); }

KxDocumentSettings::KxDocumentSettings()
    : m_activeColor(new kxCmEntityColor(kxCmEntityColor::kByLayerIndex)),
      m_activeFillColor(new kxCmEntityColor(kxCmEntityColor::kByLayerIndex)),
      m_activeFillBkColor(new kxCmEntityColor(kxCmEntityColor::kByLayerIndex)) {}

KxDocumentSettings::~KxDocumentSettings() = default;

void KxDocumentSettings::Reset() {
  m_values = KxDrawingSettings{};
  // Changed in place, so references handed out by the colour getters stay valid.
  m_activeFillColor->SetColorIndex(kxCmEntityColor::kByLayerIndex);
  m_activeFillBkColor->SetColorIndex(kxCmEntityColor::kByLayerIndex);
  m_activeColor->SetColorIndex(kxCmEntityColor::kByLayerIndex);
  m_keepAttribHeight = 0;
}

int KxDocumentSettings::GetActivePenStyle() const {
  const SHORT stored = m_values.activePenStyle;
  return stored < 0 ? stored + 1000 : stored;
}

bool KxDocumentSettings::WriteUndoBody(CUndo& undo, const KxActiveNames& names) const {
  // Passes the whole object because the record carries the active colours as well as the values.
  return KxWriteSettingsBody(undo, *this, names);
}

bool KxDocumentSettings::ReadUndoBody(CUndo& undo, KxActiveNames& names) {
  return KxReadSettingsBody(undo, *this, names);
}
