// The document hands out its own hatch-pattern collection over its table, and
// a collection a client keeps past the document answers as an empty one.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/tables/automation/HatchPatterns.h"

namespace {

TEST(HatchPatternsDocument, CollectionServesTheDocumentsTable) {
  auto document = KxMakeObject<CQUARNDataBase>();
  kxHatchPatterns* first = KxDrawingTables::Of(*document).GetHatchPatternCollection();
  kxHatchPatterns* second = KxDrawingTables::Of(*document).GetHatchPatternCollection();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);  // one collection per document
  LONG count = 0;
  ASSERT_EQ(first->get_Count(&count), S_OK);
  EXPECT_EQ(count, 53);

  KxDrawingTables::Of(*document).GetHatchPatterns().FreeHatchPatterns();
  ASSERT_EQ(first->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  second->Release();

  document = {};
  kxHatchPattern* item = reinterpret_cast<kxHatchPattern*>(1);
  ASSERT_EQ(first->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(first->get_Item(0, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(first->Release(), 0u);
}

}  // namespace
