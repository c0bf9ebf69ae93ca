#pragma once

// The automation collection of a document's hatch-pattern table. Add gives
// null for a name longer than 31 bytes.

#include "document/tables/HatchPatternTable.h"
#include "document/tables/automation/NamedRecordsCollection.h"
#include "typelib/generated/hatchpatterns.h"

class CkxHatchPatterns final
    : public KxNamedRecordsCollection<CkxHatchPatterns, kxHatchPatterns, KxHatchPatternTable, kxHatchPattern> {
 public:
  explicit CkxHatchPatterns(KxHatchPatternTable* table = nullptr) : KxNamedRecordsCollection(table) {}

 private:
  friend KxNamedRecordsCollection;

  ~CkxHatchPatterns() override = default;
  kxHatchPattern* MakeItem(int index);
};
