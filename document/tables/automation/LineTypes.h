#pragma once

// The automation collection of a document's line-type table. It refers to the
// table without owning it; whoever owns the table detaches the collection
// (SetTable(nullptr)) before the table goes, after which it answers as an
// empty collection.

#include "core/values/ValueObject.h"
#include "document/tables/LineTypeTable.h"
#include "typelib/generated/linetypes.h"

class CkxLineTypes final : public KxValueObject<CkxLineTypes, kxLineTypes> {
 public:
  explicit CkxLineTypes(KxLineTypeTable* table = nullptr);

  KxLineTypeTable* GetTable() const { return m_table; }
  void SetTable(KxLineTypeTable* table) { m_table = table; }

  // Null without a table or for an index outside 0 .. count - 1.
  HRESULT get_Item(LONG index, kxLineType** item) override;
  // 0 without a table.
  HRESULT get_Count(LONG* count) override;
  // The line type of that name, appended when missing; null for a name over
  // 511 bytes, a full table or no table.
  HRESULT Add(BSTR lineTypeName, kxLineType** lineType) override;
  // First line type of that name ignoring case, or null.
  HRESULT FindName(BSTR lineTypeName, kxLineType** lineType) override;

 private:
  ~CkxLineTypes() override;
  kxLineType* NewItem(int index);

  KxLineTypeTable* m_table;  // not owned
};
