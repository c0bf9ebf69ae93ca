// FileProperties and its 8-bit block form for the converter bridge.

#include <gtest/gtest.h>

#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/com/SafeArray.h"

namespace {

// The values come as int so that character literals and plain zeros mix in one list; each is
// narrowed to a byte.
std::vector<BYTE> Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// Tells "no array" (-1) from an array without elements (0). Both bounds are inclusive, so 0 to 1
// gives 2.
LONG Count(const VARIANT& value) {
  if (value.vt != (VT_ARRAY | VT_BSTR)) return -1;
  LONG lower = 0;
  LONG upper = -1;
  SafeArrayGetLBound(value.parray, 1, &lower);
  SafeArrayGetUBound(value.parray, 1, &upper);
  return upper - lower + 1;
}

TEST(DocumentFileProperties, ABlockOfStringsRoundTrips) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // Each string ends with its own zero byte, so these four bytes hold two strings.
  const std::vector<BYTE> block = Bytes({'a', 0, 'b', 0});
  document->SetFilePropertiesFromBuffer(block.data(), static_cast<LONG>(block.size()));
  EXPECT_EQ(2, Count(document->GetFileProperties()));
  EXPECT_EQ(block, document->GetFilePropertiesBuffer());
}

TEST(DocumentFileProperties, BlocksWithoutTerminatorsGiveNoProperties) {
  struct Case {
    std::vector<BYTE> block;
    LONG count;  // -1: no array
  };
  // A string counts once its zero is there: 'x', 0, 'y' gives 1 because y is not ended, and three
  // zeros give three empty strings.
  for (const Case& c : {Case{Bytes({'a', 'b'}), -1}, Case{{}, -1}, Case{Bytes({0}), 1}, Case{Bytes({'x', 0, 'y'}), 1},
                        Case{Bytes({0, 0, 0}), 3}}) {
    auto document = KxMakeObject<CQUARNDataBase>();
    // Shows that a block replaces the list even when it yields nothing: "ab" must leave no array,
    // not the old entry.
    document->AddFileProperty(u"old");
    document->SetFilePropertiesFromBuffer(c.block.data(), static_cast<LONG>(c.block.size()));
    EXPECT_EQ(c.count, Count(document->GetFileProperties())) << c.block.size();
  }
  auto document = KxMakeObject<CQUARNDataBase>();
  document->SetFilePropertiesFromBuffer(nullptr, 4);
  EXPECT_EQ(VT_EMPTY, document->GetFileProperties().vt);
  EXPECT_TRUE(document->GetFilePropertiesBuffer().empty());
}

TEST(DocumentFileProperties, AddingAppendsAndANewDrawingEmpties) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->AddFileProperty(u"Title");
  document->AddFileProperty(u"");
  EXPECT_EQ(2, Count(document->GetFileProperties()));
  // The empty second string adds just its terminator, hence two zeros at the end.
  EXPECT_EQ(Bytes({'T', 'i', 't', 'l', 'e', 0, 0}), document->GetFilePropertiesBuffer());
  document->InitNewDrawingSettings(false);
  EXPECT_EQ(VT_EMPTY, document->GetFileProperties().vt);
}

}  // namespace
