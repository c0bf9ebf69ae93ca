// The version fields SaveAs sets from its code, and the FileVersion text.

#include <gtest/gtest.h>

#include "document/formats/SaveVersions.h"

namespace {

// Runs tables of cases through two functions: one turns a file key, a save code and the current
// versions into the versions to save, the other turns a file name and versions into display text.
// Fields that a code does not touch come back from the current versions. For example, 305 on a
// ".QNB" splits into 3 and 5 and leaves the CAD version at 7.
TEST(SaveAsVersions, ByKeyAndCode) {
  const struct {
    const char16_t* key;
    LONG code;
    KxSaveVersions current;
    KxSaveVersions expected;
  } cases[] = {
      // Native files: 301..501 are major x 100 + minor, 100 the newest, others keep.
      {u".QNB", 305, {7, 4, 6}, {7, 3, 5}},
      {u".QNW", 406, {7, 5, 1}, {7, 4, 6}},
      {u".QNB", 501, {7, 4, 0}, {7, 5, 1}},
      {u".QNB", 100, {7, 4, 6}, {7, 5, 1}},
      {u".QNB", 7, {7, 4, 6}, {7, 4, 6}},
      {u".QNJ", 305, {7, 4, 6}, {7, 5, 1}},
      // DWG and DXF: the CAD save version.
      {u".DWG", 100, {3, 4, 6}, {7, 5, 1}},
      {u".DXF", 4, {7, 4, 6}, {4, 4, 6}},
      {u".DWG", 0, {7, 4, 6}, {0, 4, 6}},
      {u".DWG", 51, {8, 4, 6}, {8, 4, 6}},
      {u".DWG", 51, {51, 4, 6}, {7, 4, 6}},
      {u".DWG", 305, {2, 4, 6}, {2, 4, 6}},
      // DGN: the code itself, 51 for the default.
      {u".DGN", 100, {7, 4, 6}, {51, 5, 1}},
      {u".DGN", 51, {7, 4, 6}, {51, 4, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << CString(c.key).ToUtf8() << " " << c.code);
    const auto result = KxSaveAsVersions(c.key, c.code, c.current);
    // Fatal, because an empty result must not be dereferenced below.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->cadSaveVersion, c.expected.cadSaveVersion);
    EXPECT_EQ(result->major, c.expected.major);
    EXPECT_EQ(result->minor, c.expected.minor);
  }
}

// 502 is the first code past the limit. A ".QNJ" accepts even 600, since its version is the newest
// whatever the code.
TEST(SaveAsVersions, NativeCodesAbove501AreRefused) {
  for (const char16_t* key : {u".QNB", u".QNW"}) {
    EXPECT_FALSE(KxSaveAsVersions(key, 502, {7, 5, 1}).has_value());
    EXPECT_FALSE(KxSaveAsVersions(key, 600, {7, 5, 1}).has_value());
  }
  EXPECT_TRUE(KxSaveAsVersions(u".QNJ", 600, {7, 5, 1}).has_value());
}

// Native kinds print the minor version with two digits, so 5 and 1 give "5.01". DWG and DXF look
// only at the CAD version, where 0 reads the same as 7. An empty name or an unknown extension
// falls back to the QNB text.
TEST(FileVersionText, ByNameAndVersions) {
  const struct {
    const char16_t* name;
    KxSaveVersions versions;
    const char16_t* expected;
  } cases[] = {
      {u"a.qnb", {7, 5, 1}, u"QNB 5.01"}, {u"a.QNB", {7, 4, 6}, u"QNB 4.06"}, {u"a.qnw", {7, 3, 5}, u"QNW 3.05"},
      {u"a.qnj", {7, 5, 1}, u"QNJ 5.01"}, {u"a.dgn", {51, 5, 1}, u"DGN 8"},   {u"a.dwg", {7, 5, 1}, u"DWG 2000"},
      {u"a.dxf", {6, 5, 1}, u"DXF 14"},   {u"a.dwg", {0, 5, 1}, u"DWG 2000"}, {u"a.dwg", {8, 5, 1}, u"DWG 2004"},
      {u"a.dxf", {1, 5, 1}, u"DXF 2.6"},  {u"", {7, 5, 1}, u"QNB 5.01"},      {u"a.abc", {7, 4, 0}, u"QNB 4.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.name).ToUtf8());
    EXPECT_EQ(KxFileVersionText(c.name, c.versions), CString(c.expected));
  }
}

}  // namespace
