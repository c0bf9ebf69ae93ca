#pragma once

// CKxSelectionSet: a named, ordered collection of references to figures of
// one drawing -- the result of a pick, of a selection by mode, of a filter or
// of automation calls. Each member node holds one reference to its figure.
// Members are found by their figure's run-time id (never by an address), and
// the automation cursor never stays on a node that went away. Sets live in
// memory only: no file holds them.

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/DocumentLink.h"
#include "core/automation/AutomationPart.h"
#include "core/figure/Figure.h"
#include "core/geometry/Extents.h"
#include "core/object/Object.h"
#include "core/object/ObjectRef.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/selection.h"

class CQUARNDataBase;
class CkxFilterObject;
class KxDocumentInterface;

class CKxSelectionSet : public CKxObject, public KxNamedTableEntry {
  DECLARE_DYNCREATE(CKxSelectionSet)

 public:
  // Highlight mode of a set that gives added members none.
  static constexpr SHORT kNoHighlight = -1;

  CKxSelectionSet();
  ~CKxSelectionSet() override;

  CString GetTableEntryName() const override { return m_name; }
  bool SetTableEntryName(const CString& name) override;
  const CString& GetName() const { return m_name; }
  void SetName(const CString& name) { SetTableEntryName(name); }

  KxDocumentInterface* GetDocument() const { return m_document.Get(); }
  CQUARNDataBase* GetDataBase() const;
  void SetDocument(KxDocumentInterface* document) { m_document = document; }

  SHORT GetHighlightMode() const { return m_highlightMode; }

  // --- members ---------------------------------------------------------------------
  // Every node, erased figures included (they stay until the drawing purges).
  DWORD GetCount() const { return static_cast<DWORD>(m_members.size()); }
  bool IsEmpty() const { return m_members.empty(); }
  // The members in order.
  std::vector<CKxFigure*> GetMembers() const;
  // The member at a 0-based index; null outside 0 .. count - 1.
  CKxFigure* GetAt(LONG index) const;
  bool Contains(const CKxObject& object) const { return m_positions.count(IdOf(object)) != 0; }

  // 1 when figure joined: a live figure (not erased) of any drawing; with
  // check, only when it is no member yet. 0 otherwise.
  int AddItem(CKxObject* object, bool check);
  // Appends a figure without the tests (a figure may stand twice); the set's
  // highlight mode, when it has one, becomes the figure's state.
  bool AddEntity(CKxObject* object);
  // 1 when figure was a member: its last node goes, its highlight state
  // becomes normal. 0 otherwise.
  int RemoveItem(const CKxObject* object);
  // Every node goes; highlight states stay as they are.
  void RemoveAll();
  // Erases every member from its drawing, then empties the set.
  void ClearAll();
  // The erased members leave the set (the drawing calls this before it
  // purges its erased objects).
  void RemoveDeletedItems();

  void SetHighlightMode(SHORT mode, bool store);
  void UpdateMembers();
  void RedrawMembers();
  // The box of the live members: min x, min y, max x, max y, min z, max z;
  // six zeros for a set without live members with extents.
  std::vector<double> GetBoundExtends();
  // Empties the set and takes it out of its drawing's table (found by
  // identity); with renewPrevious (the client's Free) the drawing's previous
  // selection is found or made again afterwards.
  void Free(bool renewPrevious = true);
  // Keeps the members the filter passes (judged on their own, nested
  // objects off for the run); true when members went.
  bool ApplyFilter(CkxFilterObject& filter);

  // --- the selection engine (SelectionEngine.cpp) -----------------------------------
  // mode: "ALL", "PREV", "LAST", "F", "W" or "C" in any case; anything else
  // (a mode that is no string included) selects nothing and gives
  // DISP_E_TYPEMISMATCH for a mode that is no string, S_OK otherwise.
  HRESULT Select(const VARIANT& mode, const VARIANT& first, const VARIANT& other);
  // The last eligible figure of the active entities at point (a world point),
  // added (or, with remove, removed); null when there is none or the point
  // is no point.
  CKxFigure* PickAtPoint(const VARIANT& point, bool remove);

  // --- kxSelection -----------------------------------------------------------------
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }
  CKxFigure* Start();
  CKxFigure* Last();
  CKxFigure* Next();
  CKxFigure* Previous();
  CKxFigure* get_Start() { return Start(); }
  CKxFigure* get_Last() { return Last(); }
  CKxFigure* get_Next() { return Next(); }
  CKxFigure* get_Previous() { return Previous(); }
  std::optional<bool> SetPosition(IDispatch* figure);
  CKxFigure* get_Item(LONG index) const { return GetAt(index); }
  HRESULT get__NewEnum(LPUNKNOWN* out) const;
  LONG get_Count() const { return static_cast<LONG>(GetCount()); }
  CKxFigure* Add(const CString& handle);
  CKxFigure* FindName(const CString& handle) const;
  bool AddItem(IDispatch* figure);
  bool RemoveItem(IDispatch* figure);
  CString get_Name() const { return m_name; }
  void GetBoundExtends(VARIANT& out);
  void Transformby(kxmatrix* matrix);
  bool ApplyFilter(IDispatch* filter);
  // The members past the type library's.
  LONG GetHighlight() const { return m_highlightMode == kNoHighlight ? 0 : m_highlightMode; }
  void PutHighlight(SHORT mode) { SetHighlightMode(mode, true); }
  CKxFigure* PickPoint(const VARIANT& point) { return PickAtPoint(point, false); }
  // The rubber band from the corner through the view; 1 when the set changed.
  SHORT PickByRubberBand(const VARIANT& corner, SHORT remove);
  // The members drawn by the view into a picture; null without a view or for
  // a width or height outside 1 .. kKxMaxSelectionPictureSide.
  IDispatch* Picture(LONG width, LONG height);
  void ShowGrips(SHORT shown);

 private:
  using Members = std::list<KxObjectRef<CKxFigure>>;

  static LONG IdOf(const CKxObject& object) { return object.GetID(); }
  // The node goes; the cursor steps off it first.
  void Erase(Members::iterator node);

  CString m_name;
  SHORT m_highlightMode = kNoHighlight;
  KxDocumentLink m_document;
  Members m_members;
  // Each figure's nodes by its id, in the order they joined.
  std::unordered_map<LONG, std::vector<Members::iterator>> m_positions;
  // The node Next or Previous gives; none past either end.
  std::optional<Members::iterator> m_cursor;
  KxAutomationPart<kxSelection, CKxSelectionSet> m_interface{*this};
};
