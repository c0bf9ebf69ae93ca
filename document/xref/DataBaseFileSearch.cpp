// CQUARNDataBase::FindFile and the support paths: where the files a drawing
// names are looked for. Every lookup goes through KxFindFile, which takes a
// name literally (no patterns, no shell) and forgives differences of case.

#include <vector>

#include "core/util/FileSearch.h"
#include "core/util/PathNames.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/xref/FileSearchHost.h"
#include "platform/com/Bstr.h"
#include "platform/win32/ModulePath.h"

namespace {

void AddFolderOf(std::vector<CString>& folders, const CString& path) {
  if (path.IsEmpty()) return;
  const CString folder = KxGetFolder(path, TRUE);
  if (!folder.IsEmpty()) folders.push_back(folder);
}

KxFileSearchHost* SearchHost(const CQUARNDataBase& document) {
  return dynamic_cast<KxFileSearchHost*>(document.GetControl());
}

}  // namespace

BOOL CQUARNDataBase::FindFile(const CString& name, CString& found) {
  found.Empty();
  if (name.IsEmpty()) return FALSE;
  if (KxFileExists(name)) {
    found = KxFindFile(name);
    return TRUE;
  }

  CString title = name;
  KxGetFileTitle(title, FALSE);
  if (!title.IsEmpty()) {
    KxFileSearchHost* host = SearchHost(*this);
    const CQUARNDataBase* main = host ? host->GetMainDocument() : nullptr;
    std::vector<CString> folders;
    AddFolderOf(folders, m_fileName);
    if (main) AddFolderOf(folders, main->m_fileName);
    // The extraction folder's parent holds the container; the container path
    // (folder plus separator) gives the extraction folder itself.
    for (const CQUARNDataBase* document : {static_cast<const CQUARNDataBase*>(this), main}) {
      if (!document) continue;
      AddFolderOf(folders, KxFileRoads::Of(*document).GetUnpackedFiles().folder);
      AddFolderOf(folders, KxExternalReferences::Of(*document).GetReferencePath());
      AddFolderOf(folders, KxFileRoads::Of(*document).GetUnpackedFiles().containerPath);
    }
    const CString install(GetInstallFolderW());
    if (!install.IsEmpty()) folders.push_back(install);
    const CStringArray& supportPaths = m_references.GetSupportPaths();
    for (INT_PTR i = 0; i < supportPaths.GetSize(); ++i) {
      if (!supportPaths[i].IsEmpty()) folders.push_back(supportPaths[i]);
    }
    for (const CString& folder : folders) {
      const CString candidate = folder + u"\\" + title;
      if (KxFileExists(candidate)) {
        found = KxFindFile(candidate);
        return TRUE;
      }
    }
  }

  KxFileSearchHost* host = SearchHost(*this);
  if (!host || !host->CanFireEvents()) return FALSE;
  CBstr answer(name.View());
  BSTR text = answer.Detach();
  SHORT result = 0;
  host->FireNoFileFind(&text, &result);
  const CBstr returned = CBstr::Attach(text);
  if (result == 0) return FALSE;
  found = CString(returned.view());
  return result == 1 ? TRUE : FALSE;
}

BSTR CQUARNDataBase::GetSupportPath() const { return SysAllocString(m_references.GetSupportPathText().GetString()); }
