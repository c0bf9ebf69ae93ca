// The document hands out its own line-type and picture collections, and a
// collection a client keeps past the document answers as an empty one.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/tables/automation/Images.h"
#include "document/tables/automation/LineTypes.h"

namespace {

TEST(LineTypesDocument, CollectionsServeTheDocumentsTablesAndOutliveIt) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->CreateDefaultLineTypes();
  kxLineTypes* lineTypes = KxDrawingTables::Of(*document).GetLineTypeCollection();
  kxLineTypes* again = KxDrawingTables::Of(*document).GetLineTypeCollection();
  kxImages* images = KxDocumentPictures::Of(*document).GetCollection();
  ASSERT_NE(lineTypes, nullptr);
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(lineTypes, again);  // one collection per document
  again->Release();
  LONG count = -1;
  ASSERT_EQ(lineTypes->get_Count(&count), S_OK);
  EXPECT_EQ(count, 24);
  ASSERT_EQ(images->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);

  document = {};
  ASSERT_EQ(lineTypes->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  kxLineType* item = reinterpret_cast<kxLineType*>(1);
  EXPECT_EQ(lineTypes->get_Item(0, &item), S_OK);
  EXPECT_EQ(item, nullptr);
  ASSERT_EQ(images->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(lineTypes->Release(), 0u);
  EXPECT_EQ(images->Release(), 0u);
}

}  // namespace
