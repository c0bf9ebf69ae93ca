/*
 * Checks how texts are classified as whole or decimal numbers, and how the leading number of a
 * text is read as a double whatever the process locale.
 */
#include "core/util/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct NumberCase {
  const char16_t* text;
  bool numberChar;
  bool numeric;
  bool numericText;
};

// KxIsNumberChar takes whole numbers and KxIsNumeric those with exactly one separator, point or
// comma. KxIsNumericText is true where either is. Exponents, spaces and empty text fail in all
// three.
TEST(NumberText, ClassifiesTexts) {
  for (const NumberCase& c : {
           NumberCase{u"15", true, false, true},
           NumberCase{u"-15", true, false, true},
           NumberCase{u"1.5", false, true, true},
           NumberCase{u"1,5", false, true, true},
           NumberCase{u".5", false, true, true},
           NumberCase{u"1.5.2", false, false, false},
           NumberCase{u"1.5,2", false, false, false},
           NumberCase{u"", false, false, false},
           NumberCase{u"1e5", false, false, false},
           NumberCase{u" 15", false, false, false},
       }) {
    EXPECT_EQ(c.numberChar, KxIsNumberChar(c.text) != FALSE) << CString(c.text);
    EXPECT_EQ(c.numeric, KxIsNumeric(c.text) != FALSE) << CString(c.text);
    EXPECT_EQ(c.numericText, KxIsNumericText(c.text) != FALSE) << CString(c.text);
  }
}

struct DoubleCase {
  const char16_t* text;
  double value;
};

// Leading spaces are skipped and reading stops at the first character that doesn't belong, so "
// -3.25mm" gives -3.25. Without a number the result is 0.
TEST(NumberText, StrToDoubleReadsTheLeadingNumber) {
  for (const DoubleCase& c : {DoubleCase{u"2.5", 2.5}, DoubleCase{u"  -3.25mm", -3.25}, DoubleCase{u"1e3", 1000.0},
                              DoubleCase{u"abc", 0.0}, DoubleCase{u"", 0.0}, DoubleCase{u"7\u00e9", 7.0}}) {
    EXPECT_DOUBLE_EQ(c.value, KxStrToDouble(c.text)) << CString(c.text);
  }
}

TEST(NumberText, StrToDoubleIgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the text behind the returned pointer.
  const std::string saved = previous ? previous : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  const double value = KxStrToDouble(u"2.5");
  // Restored before the expectation, so the German locale, whose decimal sign is a comma, doesn't
  // reach other tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(2.5, value);
}

}  // namespace
