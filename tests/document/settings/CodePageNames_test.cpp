#include "document/settings/CodePageNames.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/util/CodePageText.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// Nullopt searches for the system's ANSI code page.
int IdOf(const std::optional<CString>& name) { return KxCodePageIdFromName(name ? &*name : nullptr); }

TEST(CodePageNames, NamesFindTheFirstTableNameContainingThem) {
  struct Case {
    const char16_t* name;
    int id;
  };
  for (const Case& c : {
           Case{u"ansi_1252", 30}, Case{u"1252", 30},                 // the first name containing it
           Case{u"932", 22},                                          // dos932 comes before ansi_932
           Case{u"ansi_932", 38}, Case{u"8859-5", 6}, Case{u"1", 2},  // iso8859-1
           Case{u"big", 24}, Case{u"mac-roman", 23}, Case{u"ansi_1258", 44}, Case{u"ANSI_1252", 0},  // case-sensitive
           Case{u"ISO8859-1", 0}, Case{u"utf-8", 0}, Case{u"ansi_1252_x", 0},  // 11 characters: searched, found nowhere
           Case{u"xansi_1252xx", 0},                                           // longer than the search buffer holds
       }) {
    EXPECT_EQ(c.id, IdOf(CString(c.name))) << CString(c.name).ToUtf8();
  }
}

TEST(CodePageNames, SystemNamesSearchForTheAnsiCodePage) {
  quarn::test::ScopedEnvironment env;
  env.Set("QUARN_ANSI_CODEPAGE", "1253");
  EXPECT_EQ(32, IdOf(std::nullopt));
  EXPECT_EQ(32, IdOf(CString(u"System")));
  EXPECT_EQ(32, IdOf(CString(u"NONE")));
  env.Set("QUARN_ANSI_CODEPAGE", "1252");
  EXPECT_EQ(30, IdOf(std::nullopt));
}

TEST(CodePageNames, IdsGiveNamesAndCharsets) {
  struct Case {
    int id;
    const char16_t* name;
    int charSet;
  };
  for (const Case& c : {
           Case{-1, u"system", 1},
           Case{0, u"system", 1},
           Case{26, u"johab", 1},
           Case{27, u"dos866", 1},
           Case{28, u"ansi_1250", 238},
           Case{30, u"ansi_1252", 0},
           Case{31, u"gb2312", 134},
           Case{38, u"ansi_932", 128},
           Case{43, u"ansi_1200", 0},
           Case{44, u"ansi_1258", 163},
           Case{45, u"system", 163},
       }) {
    EXPECT_EQ(CString(c.name), KxCodePageIdToName(c.id)) << c.id;
    EXPECT_EQ(c.charSet, KxCodePageCharSet(c.id)) << c.id;
  }
}

TEST(CodePageNames, EveryNameFindsItsOwnIdUnlessAnEarlierNameContainsIt) {
  // Id 0's name, "system", stands for the ANSI code page and is left out.
  for (int id = 1; id < kKxCodePageCount; ++id) {
    const CString name = KxCodePageIdToName(id);
    const int found = IdOf(name);
    if (found != id) {
      EXPECT_LT(found, id) << name.ToUtf8();
      EXPECT_NE(std::u16string_view::npos, KxCodePageIdToName(found).View().find(name.View())) << name.ToUtf8();
    }
  }
  // The Windows code page of id 43 is the system's.
  EXPECT_EQ(0u, KxCodePageFromIndex(43));
}

}  // namespace
