/*
 * Checks that GUIDs convert to text and back, and that equality and hashing use the whole value.
 * One constant, kControl, is compared with its written form in both directions. GuidFromString is
 * the lenient parser and CLSIDFromString the strict one.
 */
#include "platform/com/Guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

constexpr GUID kControl{0x7DC85911, 0xD61A, 0x4F88, {0xBF, 0x9B, 0x74, 0x81, 0x2A, 0x43, 0x62, 0xB4}};

TEST(Guid, FormatsInRegistryForm) {
  EXPECT_EQ(GuidToString(kControl), u"{7DC85911-D61A-4F88-BF9B-74812A4362B4}");
  EXPECT_EQ(GuidToUtf8(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
  // The text has 38 characters, two of them braces, and the terminator makes 39. A buffer size of
  // 38 is therefore refused with 0.
  char16_t buffer[39];
  EXPECT_EQ(StringFromGUID2(kControl, buffer, 39), 39);
  EXPECT_EQ(std::u16string(buffer), GuidToString(kControl));
  EXPECT_EQ(StringFromGUID2(kControl, buffer, 38), 0);
}

TEST(Guid, ParsesEitherCaseWithOrWithoutBraces) {
  for (const char* text : {"{7DC85911-D61A-4F88-BF9B-74812A4362B4}", "{7dc85911-d61a-4f88-bf9b-74812a4362b4}",
                           "7DC85911-D61A-4F88-BF9B-74812A4362B4"}) {
    const auto g = GuidFromString(std::string_view(text));
    ASSERT_TRUE(g.has_value()) << text;
    EXPECT_TRUE(IsEqualGUID(*g, kControl)) << text;
  }
}

TEST(Guid, RefusesMalformedText) {
  // Several of these have the right length of 38, such as the one with a misplaced hyphen, so a
  // length check alone would not reject them.
  for (const char* text : {"", "{}", "{7DC85911-D61A-4F88-BF9B-74812A4362B}", "{7DC85911-D61A-4F88-BF9B-74812A4362B40}",
                           "{7DC85911-D61A-4F88-BF9B74812A4362B4-}", "{7DC8591G-D61A-4F88-BF9B-74812A4362B4}",
                           "(7DC85911-D61A-4F88-BF9B-74812A4362B4)", "{7DC85911-D61A-4F88-BF9B-74812A4362B4"}) {
    EXPECT_FALSE(GuidFromString(std::string_view(text)).has_value()) << text;
  }
}

TEST(Guid, ClsidFromStringNeedsBraces) {
  CLSID clsid;
  EXPECT_EQ(CLSIDFromString(u"{7DC85911-D61A-4F88-BF9B-74812A4362B4}", &clsid), S_OK);
  EXPECT_EQ(clsid, kControl);
  EXPECT_EQ(CLSIDFromString(u"7DC85911-D61A-4F88-BF9B-74812A4362B4", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString(u"Marlobe.Marlobe.5", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString(nullptr, &clsid), E_POINTER);
}

TEST(Guid, EqualityLooksAtEveryByteAndHashSeparates) {
  GUID other = kControl;
  // Flips the lowest bit of the last byte, 0xB4 to 0xB5, which a comparison that stops early would
  // miss.
  other.Data4[7] ^= 1;
  EXPECT_FALSE(IsEqualGUID(other, kControl));
  const std::unordered_set<GUID> set{kControl, other, GUID_NULL};
  EXPECT_EQ(set.size(), 3u);
  EXPECT_EQ(set.count(kControl), 1u);
}

}  // namespace
