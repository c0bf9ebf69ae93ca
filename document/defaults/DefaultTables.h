#pragma once

// The entries every drawing starts with, and finding or making them by name.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxObject;
class CKxObList;

inline constexpr const char16_t* kKxDefaultLayerName = u"0";
inline constexpr const char16_t* kKxStandardStyleName = u"STANDARD";
inline constexpr const char16_t* kKxDefaultDimBlockName = u"KXDIM_DEFAULT";
inline constexpr const char16_t* kKxNoneDimBlockName = u"KXDIM_NONE";
inline constexpr const char16_t* kKxPreviousSelectionSetName = u"QUARN_PREVIOUS_SELSET";

// The live entry of table named name (without regard to case); when there is
// none, a new CKxDefaultTableEntry of that name and type joins the table
// (which gives it a handle when it assigns them). Never null.
CKxObject* KxFindOrCreateTableEntry(CKxObList& table, const CString& name, DWORD typeCode, const CString& typeName);

// The blocks dimensions draw their arrows with, made when missing.
void KxCreateDefaultDimBlocks(CKxObList& blocks);
