// Recovery: a check of the drawing for handles that are empty or taken
// twice, entities on layers the table lacks and table names with characters
// no table name may hold, each finding one numbered line, repaired unless
// only the report is asked for.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/undo/Undo.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/layers/LayerAttributes.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOutList.h"
#include "document/maintenance/TableNameRules.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/com/HResult.h"

namespace {

// Table names compare without regard to case, and so do handles wherever
// the drawing looks one up.
std::u16string HandleKey(const CString& handle) {
  CString upper = handle;
  upper.MakeUpper();
  return std::u16string(upper.View());
}

// Recovery writes no undo records: the stream is set aside for the run and
// given back afterwards.
class UndoSetAside {
 public:
  explicit UndoSetAside(std::unique_ptr<CUndo>& undo) : m_slot(undo), m_undo(std::move(undo)) {}
  ~UndoSetAside() { m_slot = std::move(m_undo); }
  UndoSetAside(const UndoSetAside&) = delete;
  UndoSetAside& operator=(const UndoSetAside&) = delete;

 private:
  std::unique_ptr<CUndo>& m_slot;
  std::unique_ptr<CUndo> m_undo;
};

class Recovery {
 public:
  Recovery(CQUARNDataBase& document, CStringArray& findings, bool repair)
      : m_document(document), m_findings(findings), m_repair(repair) {}

  void Run() {
    CKxObList& model = m_document.GetModelEntities();
    CheckEntities(model);
    for (CKxFigure& layout : KxLiveMembers<CKxFigure>(KxDrawingTables::Of(m_document).GetLayouts())) {
      CheckHandle(layout);
      if (CKxObList* entities = layout.GetEntityList()) CheckEntities(*entities);
    }
    KxNamedTableBase& blocks = m_document.GetBlocks();
    for (CKxFigure& block : KxLiveMembers<CKxFigure>(blocks)) {
      CheckHandle(block);
      if (CKxObList* entities = block.GetEntityList()) CheckEntities(*entities);
      CheckName(blocks, block);
    }
    for (KxNamedTableBase* table : {static_cast<KxNamedTableBase*>(&m_document.GetLayers()),
                                    static_cast<KxNamedTableBase*>(&m_document.GetTextStyles()),
                                    static_cast<KxNamedTableBase*>(&m_document.GetDimStyles())}) {
      for (CKxFigure& entry : KxLiveMembers<CKxFigure>(*table)) {
        CheckHandle(entry);
        CheckName(*table, entry);
      }
    }
  }

  bool Repaired() const { return m_repair && m_findings.GetSize() > 0; }

 private:
  void CheckEntities(CKxObList& entities) {
    for (CKxFigure& entity : KxLiveMembers<CKxFigure>(entities)) {
      CheckEntity(entity);
      if (const auto* insert = dynamic_cast<const KxLayerAttributeOwner*>(&entity)) {
        if (const CKxObList* attributes = insert->GetAttributeList()) {
          for (CKxFigure& attribute : KxLiveMembers<CKxFigure>(*attributes)) CheckEntity(attribute);
        }
      }
    }
  }

  void CheckEntity(CKxFigure& entity) {
    CheckHandle(entity);
    CheckLayer(entity);
  }

  void CheckHandle(CKxPrimary& object) {
    const CString handle = object.GetHandle();
    const auto known = m_handles.find(HandleKey(handle));
    if (handle.IsEmpty() || (known != m_handles.end() && known->second != &object)) {
      Report(u"%5i:Invalid or Dublicated Handle(%s)", handle);
      if (m_repair) object.SetHandle(&m_document);
    }
    m_handles[HandleKey(object.GetHandle())] = &object;
  }

  // An empty layer name is no finding: it resolves to layer "0".
  void CheckLayer(const CKxFigure& entity) {
    const CString name = entity.GetLayerName();
    if (name.IsEmpty() || m_document.GetLayers().FindName(name)) return;
    Report(u"%5i:Not Exisiting Layer Name(%s)", name);
    if (m_repair) m_document.GetLayers().RegisterLayer(name);
  }

  void CheckName(KxNamedTableBase& table, CKxFigure& entry) {
    const CString name = KxTableEntryName(&entry);
    CString repaired = name;
    if (!ReplaceInvalidTableChars(repaired)) return;
    Report(u"%5i:Invalid characters in object table name(%s)", name);
    // A name another entry holds already leaves the entry as it was.
    if (m_repair) KxRenameTableEntry(table, entry, repaired);
  }

  void Report(const char16_t* format, const CString& subject) {
    CString line;
    line.Format(format, static_cast<int>(m_findings.GetSize() + 1), subject);
    m_findings.Add(line);
  }

  CQUARNDataBase& m_document;
  CStringArray& m_findings;
  const bool m_repair;
  std::unordered_map<std::u16string, const CKxPrimary*> m_handles;
};

}  // namespace

int CQUARNDataBase::RecoverDrawing(CStringArray& errors, WORD returnErrorInfoOnly) {
  errors.RemoveAll();
  if (m_tables.IsReleased()) return 0;
  const UndoSetAside noUndo(m_undo);
  const bool repair = returnErrorInfoOnly == 0;
  // New handles must not meet one that a later object holds already.
  if (repair) SetMaxHandle(GetMaxHandle());
  Recovery recovery(*this, errors, repair);
  recovery.Run();
  if (recovery.Repaired()) SetModifiedFlag(TRUE);
  return static_cast<int>(errors.GetSize());
}
