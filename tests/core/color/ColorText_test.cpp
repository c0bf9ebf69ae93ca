/*
 * Checks the text form of colours in both directions, against fixed tables and then as a round
 * trip. Indexed colours print their palette entry beside the index, so the fixture makes the
 * default palette current first.
 */
#include <gtest/gtest.h>

#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"

namespace {

class ColorText : public ::testing::Test {
 protected:
  void SetUp() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
};

kxCmEntityColor WithValue(DWORD value) {
  kxCmEntityColor colour;
  colour.SetColorValue(value);
  return colour;
}

TEST_F(ColorText, ToStringByMethod) {
  struct Case {
    DWORD value;
    const char* text;
  };
  // By layer and by block print as names whether they are given as a method or as index 0 or 256.
  // Other indices print the number followed by the entry's components.
  const Case cases[] = {
      {0xC2102030, "(16,32,48)"},     {0xC3000000, "BYLAYER"},
      {0xC0000000, "BYLAYER"},        {0xC1000000, "BYBLOCK"},
      {0xC3000100, "BYBLOCK"},        {0xC3000007, "7 (255,255,255)"},
      {0xC300001E, "30 (255,127,0)"}, {0xC3008001, "-32767 (255,255,255)"},  // signed index, foreground entry
      {0xC5000000, "(0,0,0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithValue(c.value).ToString(), CString(c.text)) << std::hex << c.value;
}

TEST_F(ColorText, SetFromStringReadsEveryForm) {
  struct Case {
    const char* text;
    DWORD value;  // from a start of 0xC2010203
  };
  // Rejected text leaves the start value 0xC2010203. For ( 300, -1 ,256) the components wrap to
  // 44, 255 and 0, which gives 0x2CFF00. In 7 (255,255,255) the leading index decides and the
  // components are ignored.
  const Case cases[] = {
      {"", 0xC2010203},           {"bylayer", 0xC3000000},
      {"ByBlock", 0xC3000100},    {"(255,0,128)", 0xC2FF0080},
      {"(12,34)", 0xC2010203},                                      // one comma: nothing changes
      {"(12 34 56)", 0xC2010203}, {"( 300, -1 ,256)", 0xC22CFF00},  // each component modulo 256
      {"(,,)", 0xC2000000},       {"7 (255,255,255)", 0xC3000007},
      {"42", 0xC300002A},         {"256", 0xC3000100},
      {"257", 0xC2010203},  // refused like SetColorIndex
      {"-5", 0xC2010203},         {"99999999999999999999", 0xC2010203},
      {"red", 0xC3000000},  // no leading integer reads as 0
  };
  for (const Case& c : cases) {
    kxCmEntityColor colour(1, 2, 3);
    colour.SetFromString(CString(c.text));
    EXPECT_EQ(colour.GetColorValue(), c.value) << '"' << c.text << '"';
  }
}

TEST_F(ColorText, EveryFormWrittenReadsBackToTheSameColour) {
  // Method-only values are left out because their text reads back differently: 0xC0000000 prints
  // BYLAYER, which reads as 0xC3000000.
  const DWORD values[] = {0xC3000000, 0xC3000100, 0xC3000001, 0xC30000FF, 0xC2000000, 0xC2FFFFFF, 0xC2102030};
  for (DWORD value : values) {
    kxCmEntityColor read(1, 2, 3);
    read.SetFromString(WithValue(value).ToString());
    EXPECT_EQ(read.GetColorValue(), value) << std::hex << value;
  }
}

}  // namespace
