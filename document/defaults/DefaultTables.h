#pragma once

// The entries every drawing starts with, and finding or making them by name.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxObject;
class CKxBlock;
class KxNamedTableBase;
template <class T>
class KxNamedTable;

inline constexpr const char16_t* kKxModelLayoutName = u"Model";
inline constexpr const char16_t* kKxDefaultLayerName = u"0";
inline constexpr const char16_t* kKxStandardStyleName = u"STANDARD";
inline constexpr const char16_t* kKxDefaultDimBlockName = u"KXDIM_DEFAULT";
inline constexpr const char16_t* kKxNoneDimBlockName = u"KXDIM_NONE";
inline constexpr const char16_t* kKxPreviousSelectionSetName = u"QUARN_PREVIOUS_SELSET";

// The live entry of table named name (without regard to case); when there is
// none, a new entry of that name joins the table (which gives it a handle
// when it assigns them): an object of the class registered for typeCode,
// or, when none is, a CKxDefaultTableEntry of that type code and name.
// Null only when the table refuses the entry.
CKxObject* KxFindOrCreateTableEntry(KxNamedTableBase& table, const CString& name, DWORD typeCode,
                                    const char16_t* typeName);

// The blocks dimensions draw their arrows with, made when missing: by the
// registered block-table services, else as stand-in entries.
void KxCreateDefaultDimBlocks(KxNamedTable<CKxBlock>& blocks);
