#pragma once

// CKxDefaultTableEntry: a table entry known only by its name. It stands in
// for the text styles, dimension styles, blocks and selection sets of a
// drawing until those tables have classes of their own; a new drawing's
// default entries are of this kind. It has no record: a drawing written
// to a file does not carry it.

#include "core/figure/Figure.h"
#include "document/settings/TableEntryName.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxDefaultTableEntry : public CKxFigure, public KxNamedTableEntry {
  DECLARE_DYNCREATE(CKxDefaultTableEntry)

 public:
  // An entry without a name or type, as run-time creation makes it.
  CKxDefaultTableEntry();
  // typeCode: the object-type code of the table kind the entry stands for
  // (0 for selection sets, which have none).
  CKxDefaultTableEntry(DWORD typeCode, const CString& typeName, const CString& name);
  ~CKxDefaultTableEntry() override;

  CString GetTableEntryName() const override { return m_name; }
  void SetTableEntryName(const CString& name) { m_name = name; }

 private:
  CString m_name;
};
