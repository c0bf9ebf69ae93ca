#include "core/util/HandleOrder.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char16_t* a;
  const char16_t* b;
  const char16_t* larger;
};

TEST(HandleOrder, ComparesAsCountersNotAsTexts) {
  for (const Case& c : {
           Case{u"FF", u"100", u"100"},  // as texts "FF" would sort last
           Case{u"100", u"FF", u"100"},
           Case{u"A", u"a", u"A"},  // the same counter: the first wins
           Case{u"00A", u"A", u"00A"},
           Case{u"", u"1", u"1"},
           Case{u"FFFFFFFFFFFFFFFF", u"1", u"FFFFFFFFFFFFFFFF"},
           // Too long for a counter: reads as 0.
           Case{u"10000000000000000", u"2", u"2"},
       }) {
    EXPECT_EQ(CString(c.larger), KxMaxHandleString(c.a, c.b)) << CString(c.a) << " " << CString(c.b);
  }
}

}  // namespace
