// What the document's figures ask of it beyond handles and undo.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"

// Null without a control, and also when the control keeps the default that returns null.
KxFigureControl* CQUARNDataBase::GetFigureControl() const {
  return m_control ? m_control->GetFigureControl() : nullptr;
}

// Compares identity, not name or kind; the cast brings both addresses to the same base class. The
// release test must come first, before the model layout is touched.
bool CQUARNDataBase::IsModelLayout(const CKxFigure& figure) const {
  return !m_tables.IsReleased() && &figure == static_cast<const CKxFigure*>(&m_tables.GetModelLayout());
}

CKxLayer* CQUARNDataBase::FindLayer(const CString& name) const {
  return m_tables.IsReleased() ? nullptr : GetLayers().FindName(name);
}

WORD CQUARNDataBase::GetLayerFlags(const CKxLayer& layer) const { return layer.GetFlags(); }

// With a layer "Walls", asking for "WALLS" finds the layer but returns null; "Walls" returns its
// text.
const KxSharedName* CQUARNDataBase::FindLayerNameText(const CString& name) const {
  const CKxLayer* layer = FindLayer(name);
  // The table finds names without regard to case; a figure keeps its own spelling.
  if (!layer || layer->GetLayerNameText().Get() != name) return nullptr;
  // Points into the layer, so it is valid only while the layer lives.
  return &layer->GetLayerNameText();
}

void CQUARNDataBase::RegisterLayer(const CString& name) {
  if (!m_tables.IsReleased()) GetLayers().RegisterLayer(name);
}

// After the tables are released no handle counts as held.
bool CQUARNDataBase::IsHandleHeld(const CString& handle, const CKxObject& except) const {
  return !m_tables.IsReleased() && FindObjectByHandle(handle, &except) != nullptr;
}

// On false, box is left untouched.
bool CQUARNDataBase::GetActiveViewExtents(C_extents& box) const {
  if (m_tables.IsReleased()) return false;
  m_tables.GetDrawnLayout().GetViewExtents(box);
  return true;
}

void CQUARNDataBase::TransformToActiveView(C_extents& box) const {
  if (m_tables.IsReleased()) return;
  // Copied because box is also the output.
  const C_extents world = box;
  m_tables.GetDrawnLayout().TransformExtents(world, box);
}
