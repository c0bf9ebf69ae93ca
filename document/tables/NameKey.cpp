/*
 * Builds name keys by lower-casing a copy, leaving the caller's name unchanged.
 */
#include "document/tables/NameKey.h"

std::u16string KxEntryNameKey(const CString& name) {
  CString folded = name;
  folded.MakeLower();
  return folded.Str();
}

std::u16string KxSearchNameKey(const CString& name) { return KxEntryNameKey(CString(name.GetString())); }
