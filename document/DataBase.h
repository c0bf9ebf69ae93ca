#pragma once

// CQUARNDataBase: the document. So far it holds what objects, lists and the
// archive need of it: the handle counter and the lookups by handle and by
// run-time id, the drawing's code page, the modified flag, the expected
// object count of a file road and the undo limit, and the tables in which
// objects are looked up.

#include <functional>

#include "core/DocumentInterface.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/util/HandleCounter.h"
#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxPrimary;
class CUndo;

class CQUARNDataBase : public CCmdTarget, public KxDocumentInterface {
 public:
  // The counter stands at 2: a new drawing's Model layout takes "3".
  CQUARNDataBase();
  ~CQUARNDataBase() override;

  // --- KxDocumentInterface --------------------------------------------------
  CString NewHandle(int count) override;
  void CorrectMaxHandle(const CString& handle) override;
  UINT GetWindowsCodePage() const override;
  void ConvertToCodePage(CString& text, const CKxArchive* archive) const override;
  void SetModifiedFlag(BOOL modified) override { m_modified = modified ? 1 : 0; }
  // A document without control reports no progress and has no palette.
  bool HasControl() const override { return false; }
  void SetProgress(double /*fraction*/) override {}
  LONG GetExpectedObjectCount() const override { return m_expectedObjectCount; }
  KxPalette* GetControlPalette() const override { return nullptr; }

  // --- handles and lookups --------------------------------------------------
  // Resets the counter to 0 and advances it by count.
  void ResetHandleCounter(int count);
  const BYTE* GetHandleBytes() const { return m_handleSeed; }
  // The first live object whose handle equals handle without regard to case,
  // as its IDispatch without an added reference; never skip. Model entities,
  // layers, text styles, dimension styles, then each layout and its
  // entities, then each block and its entities.
  LPDISPATCH FindObjectByHandle(const CString& handle, const CKxObject* skip) const;
  // Raises the counter to the largest handle of the live objects, walked in
  // the order above.
  void InitMaxHandle();
  // prefix followed by a new handle.
  CString MakeNewHandleName(const CString& prefix);
  // The live primary object carrying id (in this drawing or not), or null.
  static CKxPrimary* FindPrimaryByID(LONG id);

  // --- automation members ---------------------------------------------------
  HRESULT CreateNewHandle(BSTR* out);
  // kxDocument's InitMaxHandle.
  HRESULT InitMaxHandleMember();
  // Found objects come with a reference for the caller; a missing one is a
  // null result, and the call succeeds either way.
  HRESULT GetFromHandle(BSTR handle, IDispatch** out);
  HRESULT GetFromID(LONG id, IDispatch** out);

  // --- fields ---------------------------------------------------------------
  BOOL IsModified() const { return m_modified != 0 ? TRUE : FALSE; }
  void SetExpectedObjectCount(LONG count) { m_expectedObjectCount = count; }
  WORD GetCodePageId() const { return m_codePageId; }
  void SetCodePageId(WORD id) { m_codePageId = id; }
  SHORT GetUndoLimit() const { return m_undoLimit; }
  void SetUndoLimit(SHORT megabytes) { m_undoLimit = megabytes; }
  CUndo* GetUndo() const { return m_undo; }

  // --- tables ---------------------------------------------------------------
  CKxObList& GetModelEntities() const { return *m_modelEntities; }
  CKxObList& GetLayers() const { return *m_layers; }
  CKxObList& GetTextStyles() const { return *m_textStyles; }
  CKxObList& GetDimStyles() const { return *m_dimStyles; }
  CKxObList& GetLayOuts() const { return *m_layouts; }
  CKxObList& GetBlocks() const { return *m_blocks; }

 private:
  KxObjectRef<CKxObList> MakeTable();
  // Visits the live primary objects in lookup order until visit says stop;
  // the object it stopped at, or null.
  CKxPrimary* VisitObjects(const std::function<bool(CKxPrimary&)>& visit) const;

  BYTE m_handleSeed[kKxHandleByteCount] = {};
  WORD m_codePageId = 0;
  DWORD m_modified = 0;
  LONG m_expectedObjectCount = 0;
  SHORT m_undoLimit = 0;
  CUndo* m_undo = nullptr;
  KxObjectRef<CKxObList> m_modelEntities;
  KxObjectRef<CKxObList> m_layers;
  KxObjectRef<CKxObList> m_textStyles;
  KxObjectRef<CKxObList> m_dimStyles;
  KxObjectRef<CKxObList> m_layouts;
  KxObjectRef<CKxObList> m_blocks;
};
