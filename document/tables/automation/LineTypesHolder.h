#pragma once

// The document's own line-type collection: made with the document, handed out
// with a reference for the caller, and cut off from the table before the table
// goes, so a client still holding it sees an empty collection.

#include "document/tables/automation/LineTypes.h"

class KxLineTypesHolder {
 public:
  explicit KxLineTypesHolder(KxLineTypeTable* table) : m_collection(new CkxLineTypes(table)) {}
  KxLineTypesHolder(const KxLineTypesHolder&) = delete;
  KxLineTypesHolder& operator=(const KxLineTypesHolder&) = delete;
  ~KxLineTypesHolder() {
    m_collection->SetTable(nullptr);
    m_collection->Release();
  }

  // With a reference added for the caller.
  kxLineTypes* Get() const {
    m_collection->AddRef();
    return m_collection;
  }

 private:
  CkxLineTypes* m_collection;  // one reference
};
