#pragma once

// CKxDefaultTableEntry: a table entry known only by its name. It stands in
// for a text style, dimension style or block when that kind's class is not
// linked in (a program of the document layer alone), and for the selection
// sets, which have no class of their own. It has no record: a drawing that
// still holds one of a kind with a type code cannot be written (its records
// raise CNotSupportedException), rather than be written unreadable.

#include "core/figure/Figure.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxDefaultTableEntry : public CKxFigure, public KxNamedTableEntry {
  DECLARE_DYNCREATE(CKxDefaultTableEntry)

 public:
  // An entry without a name or type, as run-time creation makes it.
  CKxDefaultTableEntry();
  // typeCode: the object-type code of the table kind the entry stands for
  // (0 for selection sets, which have none).
  CKxDefaultTableEntry(DWORD typeCode, const char16_t* typeName, const CString& name);
  ~CKxDefaultTableEntry() override;

  // Both raise CNotSupportedException.
  void SerializeNative(CKxArchive& archive) override;
  void SerializeInternet(CKxArchive& archive) override;

  CString GetTableEntryName() const override { return m_name; }
  bool SetTableEntryName(const CString& name) override;

 private:
  CString m_name;
};
