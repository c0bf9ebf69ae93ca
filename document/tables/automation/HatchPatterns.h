#pragma once

// The automation collection of a document's hatch-pattern table. It refers to
// the table without owning it; the document detaches it (SetTable(nullptr))
// before the table goes, after which it answers as an empty collection.

#include "core/values/ValueObject.h"
#include "document/tables/HatchPatternTable.h"
#include "typelib/generated/hatchpatterns.h"

class CkxHatchPatterns final : public KxValueObject<CkxHatchPatterns, kxHatchPatterns> {
 public:
  explicit CkxHatchPatterns(KxHatchPatternTable* table = nullptr);

  KxHatchPatternTable* GetTable() const { return m_table; }
  void SetTable(KxHatchPatternTable* table) { m_table = table; }

  // Null without a table or for an index outside 0 .. count - 1.
  HRESULT get_Item(LONG index, kxHatchPattern** item) override;
  // 0 without a table.
  HRESULT get_Count(LONG* count) override;
  // The pattern of that name, appended when missing; null for a name longer
  // than 31 bytes, a full table or no table.
  HRESULT Add(BSTR patternName, kxHatchPattern** pattern) override;
  // First pattern of that name ignoring case, or null.
  HRESULT FindName(BSTR patternName, kxHatchPattern** pattern) override;

 private:
  ~CkxHatchPatterns() override;
  // A new item for index, or null when index is no pattern of the table.
  kxHatchPattern* NewItem(int index);

  KxHatchPatternTable* m_table;  // not owned
};
