// The child documents that stand for a drawing's external references: one
// per referenced file title, kept by the document that registered it and
// resolved by locating its file. No child's drawing is read here.

#include <vector>

#include "core/figure/Figure.h"
#include "core/figure/UpdateMembers.h"
#include "core/util/PathNames.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/defaults/BlockTableServices.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "platform/com/Bstr.h"

namespace {

constexpr WORD kChildLocated = 1;

CString TitleOf(const CString& path) {
  CString title = path;
  KxGetFileTitle(title, TRUE);
  return title;
}

bool SameTitle(const CString& a, const CString& b) { return TitleOf(a).CompareNoCase(TitleOf(b).GetString()) == 0; }

// Update on every block, text style, the Model layout and every layout.
void UpdateTables(CQUARNDataBase& document) {
  if (KxDrawingTables::Of(document).IsReleased()) return;
  KxUpdateMembers(document.GetBlocks());
  KxUpdateMembers(document.GetTextStyles());
  KxDrawingTables::Of(document).GetModelLayout().Update();
  KxUpdateMembers(KxDrawingTables::Of(document).GetLayouts());
}

}  // namespace

POSITION CQUARNDataBase::FindXRefDocument(const CString& path) const {
  // A drawing is never its own external reference.
  if (SameTitle(path, m_fileName)) return nullptr;
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    const POSITION at = pos;
    const auto* child = static_cast<const CQUARNDataBase*>(m_references.GetChildren().GetNext(pos));
    if (child && SameTitle(path, child->m_fileName)) return at;
  }
  return nullptr;
}

POSITION CQUARNDataBase::AddXRefDocument(const CString& path) {
  if (SameTitle(path, m_fileName)) return nullptr;
  if (const POSITION existing = FindXRefDocument(path)) return existing;
  KxObjectRef<CQUARNDataBase> child = KxMakeObject<CQUARNDataBase>();
  child->SetControl(m_control);
  child->NewDocument(true, false, true);
  child->SetFileName(path);
  // The list keeps the creation reference.
  return m_references.AddChild(child.release());
}

void CQUARNDataBase::LoadXRef(const CString& path) {
  CQUARNDataBase* child = GetObjectAt(FindXRefDocument(path));
  if (child && KxExternalReferences::Of(*child).GetChildFileFound() != kChildLocated) ResolveXRefDocument(*child);
}

void CQUARNDataBase::ResolveXRefDocument(CQUARNDataBase& child) {
  KxExternalReferences::Of(child).SetRoot(&child);
  child.SetControl(m_control);
  const CBstr paths = CBstr::Attach(GetSupportPath());
  child.SetSupportPath(CString(paths.view()));
  KxExternalReferences::Of(child).SetMainDocument(false);
  // A child records nothing: its changes are never undone on its own.
  child.DeleteUndoStream();
  CString found;
  if (FindFile(child.m_fileName, found)) KxExternalReferences::Of(child).SetChildFileFound(kChildLocated);
}

bool CQUARNDataBase::ResolveXRefs() {
  const WORD before = CountUnresolvedXRefs();
  // Resolving may register further children at the tail; they are met in
  // this same pass.
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    auto* child = static_cast<CQUARNDataBase*>(m_references.GetChildren().GetNext(pos));
    if (child && KxExternalReferences::Of(*child).GetChildFileFound() != kChildLocated) ResolveXRefDocument(*child);
  }
  return CountUnresolvedXRefs() > before;
}

WORD CQUARNDataBase::CountUnresolvedXRefs() const {
  WORD count = 0;
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    const auto* child = static_cast<const CQUARNDataBase*>(m_references.GetChildren().GetNext(pos));
    if (child && KxExternalReferences::Of(*child).GetChildFileFound() != kChildLocated) ++count;
  }
  return count;
}

void CQUARNDataBase::UpdateXRefs() {
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    auto* child = static_cast<CQUARNDataBase*>(m_references.GetChildren().GetNext(pos));
    if (child && KxExternalReferences::Of(*child).GetChildFileFound() == kChildLocated) UpdateTables(*child);
  }
  UpdateTables(*this);
}

void CQUARNDataBase::ClearXRefFlags() {
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    if (auto* child = static_cast<CQUARNDataBase*>(m_references.GetChildren().GetNext(pos)))
      KxExternalReferences::Of(*child).SetChildFileFound(0);
  }
}

int CQUARNDataBase::ReloadXRef(const CString& name) {
  if (!FindXRefDocument(name) || m_tables.IsReleased()) return 0;
  DeleteUndoStream();
  bool rebound = KxReloadXref(GetBlocks(), name);
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    auto* child = static_cast<CQUARNDataBase*>(m_references.GetChildren().GetNext(pos));
    if (!child || KxDrawingTables::Of(*child).IsReleased()) continue;
    UpdateTables(*child);
    rebound = KxReloadXref(child->GetBlocks(), name) || rebound;
  }
  UpdateXRefs();
  // Nothing done before the reload can be undone after it.
  DeleteUndoStream();
  if (m_control && m_control->GetUndoMode()) CreateUndoStream();
  return rebound ? 1 : 0;
}

int CQUARNDataBase::ReloadAllXRefs() {
  // The names first: a reload may change the children.
  std::vector<CString> names;
  for (POSITION pos = m_references.GetChildren().GetHeadPosition(); pos;) {
    if (const auto* child = static_cast<const CQUARNDataBase*>(m_references.GetChildren().GetNext(pos))) {
      names.push_back(child->GetFileName());
    }
  }
  int rebound = 0;
  for (const CString& name : names) rebound = ReloadXRef(name) != 0 ? 1 : rebound;
  return rebound;
}
