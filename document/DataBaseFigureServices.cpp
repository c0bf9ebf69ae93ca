// What the document's figures ask of it beyond handles and undo.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layers/Layer.h"

KxFigureControl* CQUARNDataBase::GetFigureControl() const {
  return m_control ? m_control->GetFigureControl() : nullptr;
}

// There is no Model layout object yet: no figure is it.
bool CQUARNDataBase::IsModelLayout(const CKxFigure& /*figure*/) const { return false; }

CKxLayer* CQUARNDataBase::FindLayer(const CString& name) const { return m_layers ? m_layers->FindName(name) : nullptr; }

WORD CQUARNDataBase::GetLayerFlags(const CKxLayer& layer) const { return layer.GetFlags(); }

void CQUARNDataBase::RegisterLayer(const CString& name) {
  if (m_layers) m_layers->RegisterLayer(name);
}

bool CQUARNDataBase::GetActiveViewExtents(C_extents& /*box*/) const { return false; }

void CQUARNDataBase::TransformToActiveView(C_extents& /*box*/) const {}
