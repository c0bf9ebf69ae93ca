// Member names become plain file names inside the extraction folder or are
// refused.

#include <gtest/gtest.h>

#include "document/project/MemberName.h"

namespace {

// Checks KxPlainMemberName, which reduces a stored name to what follows its last slash or
// backslash, and returns false when that rest cannot serve as a file name.
TEST(MemberName, KeepsOnlyTheLastComponent) {
  struct Case {
    CString stored;
    CString plain;
  };
  for (const Case& c : {Case{u"a.qnw", u"a.qnw"}, Case{u"a/b.qnw", u"b.qnw"}, Case{u"../evil", u"evil"},
                        Case{u"..\\..\\evil.shx", u"evil.shx"}, Case{u"C:\\fonts\\x.ttf", u"x.ttf"},
                        Case{u"/etc/passwd", u"passwd"}, Case{u"..a", u"..a"}}) {
    CString plain;
    EXPECT_TRUE(KxPlainMemberName(c.stored, plain)) << c.stored.ToUtf8();
    EXPECT_EQ(c.plain, plain) << c.stored.ToUtf8();
  }
}

TEST(MemberName, RefusesNamesThatNameNoFileOfTheirOwn) {
  // The explicit length 3 keeps the embedded zero; without it the text would end after a. A colon
  // counts only in the last component: C: is refused, while C:\fonts\x.ttf passes as x.ttf.
  for (const CString& stored : {CString(), CString(u"."), CString(u".."), CString(u"a/.."), CString(u"dir/"),
                                CString(u"x:y"), CString(u"C:"), CString(u"a\0b", 3), CString(u"\\")}) {
    CString plain;
    EXPECT_FALSE(KxPlainMemberName(stored, plain)) << stored.ToUtf8();
  }
}

}  // namespace
