#pragma once

// The automation collection of a document's line-type table. Add gives null
// for a name over 511 bytes.

#include "document/tables/LineTypeTable.h"
#include "document/tables/automation/NamedRecordsCollection.h"
#include "typelib/generated/linetypes.h"

class CkxLineTypes final : public KxNamedRecordsCollection<CkxLineTypes, kxLineTypes, KxLineTypeTable, kxLineType> {
 public:
  explicit CkxLineTypes(KxLineTypeTable* table = nullptr) : KxNamedRecordsCollection(table) {}

 private:
  friend KxNamedRecordsCollection;

  ~CkxLineTypes() override = default;
  kxLineType* MakeItem(int index);
};
