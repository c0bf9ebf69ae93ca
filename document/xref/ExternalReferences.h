#pragma once

// KxExternalReferences: what a drawing keeps of the drawings around it -- the
// child documents that stand for its external references (one reference
// each), the root document it belongs to when it is a child itself, whether
// it is a control's main document, how far its own file was found, the
// folder its reference named, and the support paths files are searched in.
// The document owns one; resolving and searching are the document's
// (DataBaseXRefs.cpp, DataBaseFileSearch.cpp).

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;
class KxDocumentInterface;

class KxExternalReferences {
 public:
  KxExternalReferences() = default;
  KxExternalReferences(const KxExternalReferences&) = delete;
  KxExternalReferences& operator=(const KxExternalReferences&) = delete;

  // The part of the drawing behind the services; null for none.
  static const KxExternalReferences* Of(const KxDocumentInterface* document);
  static KxExternalReferences& Of(CQUARNDataBase& document);
  static const KxExternalReferences& Of(const CQUARNDataBase& document);
  // The drawing the objects of document belong to: the root document of the
  // drawing behind the services (the drawing itself when it has none); null
  // for none.
  static KxDocumentInterface* RootOf(KxDocumentInterface* document);

  // --- the children -----------------------------------------------------------
  const CObList& GetChildren() const { return m_children; }
  // Takes over child's reference; null does nothing and gives null.
  POSITION AddChild(CQUARNDataBase* child);
  // The child at position, or null for a null position.
  CQUARNDataBase* GetChild(POSITION position) const;
  // Unlinks the child at position, then releases it (a child's clean-up must
  // not find itself in the list); a child whose root is owner forgets it, as
  // a client may keep the child longer than the owner lives. Null does
  // nothing.
  void RemoveChild(POSITION position, const CQUARNDataBase* owner);
  void RemoveChildren(const CQUARNDataBase* owner);

  // --- the drawing as a child ---------------------------------------------------
  // The root document, or null when the drawing is its own root.
  CQUARNDataBase* GetRoot() const { return m_root; }
  void SetRoot(CQUARNDataBase* root) { m_root = root; }
  bool IsMainDocument() const { return m_mainDocument != 0; }
  void SetMainDocument(bool main) { m_mainDocument = main ? 1 : 0; }
  WORD GetChildFileFound() const { return m_childFileFound; }
  void SetChildFileFound(WORD found) { m_childFileFound = found; }
  const CString& GetReferencePath() const { return m_referencePath; }
  void SetReferencePath(const CString& path) { m_referencePath = path; }

  // --- support paths ------------------------------------------------------------
  const CStringArray& GetSupportPaths() const { return m_supportPaths; }
  // The paths between ";" separators; empty pieces (a leading ";" included)
  // are skipped without losing the entries around them.
  void SetSupportPath(const CString& text);
  // Every path followed by ";".
  CString GetSupportPathText() const;

 private:
  CObList m_children{10};
  CQUARNDataBase* m_root = nullptr;
  DWORD m_mainDocument = 1;
  WORD m_childFileFound = 0;
  CString m_referencePath;
  CStringArray m_supportPaths;
};
