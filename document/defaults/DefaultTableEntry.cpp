#include "document/defaults/DefaultTableEntry.h"

#include "platform/mfc/Exception.h"

IMPLEMENT_DYNCREATE(CKxDefaultTableEntry, CKxFigure)

CKxDefaultTableEntry::CKxDefaultTableEntry() : CKxDefaultTableEntry(0, nullptr, CString()) {}

CKxDefaultTableEntry::CKxDefaultTableEntry(DWORD typeCode, const char16_t* typeName, const CString& name)
    : CKxFigure(typeCode, typeName), m_name(name) {
  EnableAutomation();
}

CKxDefaultTableEntry::~CKxDefaultTableEntry() = default;

void CKxDefaultTableEntry::SerializeNative(CKxArchive& /*archive*/) { AfxThrowNotSupportedException(); }

void CKxDefaultTableEntry::SerializeInternet(CKxArchive& /*archive*/) { AfxThrowNotSupportedException(); }

bool CKxDefaultTableEntry::SetTableEntryName(const CString& name) {
  m_name = name;
  NoteNameChanged();
  return true;
}
