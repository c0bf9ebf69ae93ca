/*
 * Keeps the list of child documents, with the reference held on each, and turns the support paths
 * from text to list and back.
 */
#include "document/xref/ExternalReferences.h"

#include "document/DataBase.h"
#include "document/xref/SupportPathList.h"

POSITION KxExternalReferences::AddChild(CQUARNDataBase* child) {
  if (!child) return nullptr;
  return m_children.AddTail(child);
}

CQUARNDataBase* KxExternalReferences::GetChild(POSITION position) const {
  return position ? static_cast<CQUARNDataBase*>(m_children.GetAt(position)) : nullptr;
}

void KxExternalReferences::RemoveChild(POSITION position, const CQUARNDataBase* owner) {
  if (!position) return;
  auto* child = static_cast<CQUARNDataBase*>(m_children.GetAt(position));
  m_children.RemoveAt(position);
  if (!child) return;
  KxExternalReferences& references = KxExternalReferences::Of(*child);
  // Only a root equal to owner is cleared; a child that is its own root keeps it.
  if (references.m_root == owner) references.m_root = nullptr;
  // Gives back the reference AddChild took over. The child may be gone afterwards, so it is not
  // touched again.
  child->ExternalRelease();
}

void KxExternalReferences::RemoveChildren(const CQUARNDataBase* owner) {
  while (!m_children.IsEmpty()) RemoveChild(m_children.GetHeadPosition(), owner);
}

void KxExternalReferences::SetSupportPath(const CString& text) { KxParseSupportPath(text, m_supportPaths); }

CString KxExternalReferences::GetSupportPathText() const { return KxJoinSupportPath(m_supportPaths); }
