// JSON strings and numbers of the host's output.

#include "tools/quarn/JsonText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Compares the JSON text made by KxJsonString and KxJsonNumber with literal expectations. The
// string cases pair raw input with its quoted form, while one number case is parsed back instead
// of spelled out.
TEST(JsonText, StringsAreQuotedWithEveryCharacterJsonReservesEscaped) {
  // The explicit length 5 in the nul case keeps the embedded zero character, at which a plain
  // literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"WALLS", "\"WALLS\""},
      {"a\"b", "\"a\\\"b\""},
      {"c:\\dir", "\"c:\\\\dir\""},
      {"line\nnext\ttab\rcr", "\"line\\nnext\\ttab\\rcr\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x1f\b\f", "\"\\u001f\\b\\f\""},
      {"Gr\xc3\xbc\xc3\x9f"
       "e",
       "\"Gr\xc3\xbc\xc3\x9f"
       "e\""},  // UTF-8 passes as it is
      {"", "\"\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(json, KxJsonString(text)) << json;
}

TEST(JsonText, NumbersRoundTripAndNonFiniteValuesAreNull) {
  EXPECT_EQ("297", KxJsonNumber(297.0));
  EXPECT_EQ("-0.1", KxJsonNumber(-0.1));
  // This sum is not exactly 0.3, so the text must carry enough digits for stod to give back the
  // same double.
  EXPECT_EQ(0.1 + 0.2, std::stod(KxJsonNumber(0.1 + 0.2)));
  EXPECT_EQ("null", KxJsonNumber(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ("null", KxJsonNumber(std::numeric_limits<double>::infinity()));
  EXPECT_EQ("null", KxJsonNumber(-std::numeric_limits<double>::infinity()));
}

}  // namespace
