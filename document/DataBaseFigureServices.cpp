// What the document's figures ask of it beyond handles and undo.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"

KxFigureControl* CQUARNDataBase::GetFigureControl() const {
  return m_control ? m_control->GetFigureControl() : nullptr;
}

bool CQUARNDataBase::IsModelLayout(const CKxFigure& figure) const {
  return m_modelLayout && &figure == static_cast<const CKxFigure*>(&GetModelLayout());
}

CKxLayer* CQUARNDataBase::FindLayer(const CString& name) const { return m_layers ? m_layers->FindName(name) : nullptr; }

WORD CQUARNDataBase::GetLayerFlags(const CKxLayer& layer) const { return layer.GetFlags(); }

void CQUARNDataBase::RegisterLayer(const CString& name) {
  if (m_layers) m_layers->RegisterLayer(name);
}

bool CQUARNDataBase::GetActiveViewExtents(C_extents& box) const {
  if (!m_modelLayout) return false;
  GetDrawnLayOut().GetViewExtents(box);
  return true;
}

void CQUARNDataBase::TransformToActiveView(C_extents& box) const {
  if (!m_modelLayout) return;
  const C_extents world = box;
  GetDrawnLayOut().TransformExtents(world, box);
}
