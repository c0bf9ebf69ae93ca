#pragma once

// The document's own hatch-pattern collection: made with the document, handed
// out with a reference for the caller, and cut off from the table before the
// table goes, so a client still holding it sees an empty collection.

#include "document/tables/automation/HatchPatterns.h"

class KxHatchPatternsHolder {
 public:
  explicit KxHatchPatternsHolder(KxHatchPatternTable* table) : m_collection(new CkxHatchPatterns(table)) {}
  KxHatchPatternsHolder(const KxHatchPatternsHolder&) = delete;
  KxHatchPatternsHolder& operator=(const KxHatchPatternsHolder&) = delete;
  ~KxHatchPatternsHolder() {
    m_collection->SetTable(nullptr);
    m_collection->Release();
  }

  // With a reference added for the caller.
  kxHatchPatterns* Get() const {
    m_collection->AddRef();
    return m_collection;
  }

 private:
  CkxHatchPatterns* m_collection;  // one reference
};
