#pragma once

// Finding the entries of the layer, text-style and dimension-style tables by
// name. An entry takes part by deriving from KxNamedTableEntry; the tables'
// own classes do so.

#include "platform/mfc/String.h"

class CKxObject;
class CKxObList;

class KxNamedTableEntry {
 public:
  virtual CString GetTableEntryName() const = 0;
  // Names an entry made by type code; false for kinds that are not named
  // this way (their name comes from elsewhere).
  virtual bool SetTableEntryName(const CString& /*name*/) { return false; }

 protected:
  ~KxNamedTableEntry() = default;
};

// The first live named entry of table whose name equals name without regard
// to case, or null.
CKxObject* KxFindTableEntry(const CKxObList& table, const CString& name);

// The entry's name; empty for null and for an object without a name.
CString KxTableEntryName(const CKxObject* entry);
