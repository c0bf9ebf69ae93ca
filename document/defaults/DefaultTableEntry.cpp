#include "document/defaults/DefaultTableEntry.h"

IMPLEMENT_DYNCREATE(CKxDefaultTableEntry, CKxFigure)

CKxDefaultTableEntry::CKxDefaultTableEntry() : CKxDefaultTableEntry(0, CString(), CString()) {}

CKxDefaultTableEntry::CKxDefaultTableEntry(DWORD typeCode, const CString& typeName, const CString& name)
    : CKxFigure(typeCode, typeName), m_name(name) {
  EnableAutomation();
}

CKxDefaultTableEntry::~CKxDefaultTableEntry() = default;
