#include "core/util/StringLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> List(std::initializer_list<const char*> items) {
  std::vector<CString> list;
  for (const char* item : items) list.emplace_back(item);
  return list;
}

struct SplitCase {
  const char* text;
  const char* separator;
  std::vector<CString> pieces;
};

TEST(StringLists, SplitTrimsAndSkipsEmptyPieces) {
  for (const SplitCase& c : {
           SplitCase{" a | | b |", "|", List({"a", "b"})},
           SplitCase{"a||b", "||", List({"a", "b"})},
           SplitCase{"one", "|", List({"one"})},
           SplitCase{"", "|", List({})},
           SplitCase{"  |  ", "|", List({})},
           SplitCase{"x--y--", "--", List({"x", "y"})},
           SplitCase{"? 501 ?500 ? 100", "?", List({"501", "500", "100"})},
           // Without a separator there is nothing to cut at.
           SplitCase{" a|b ", "", List({"a|b"})},
       }) {
    std::vector<CString> pieces = List({"stale"});
    KxSplitString(CString(c.text), pieces, CString(c.separator));
    EXPECT_EQ(c.pieces, pieces) << c.text;
  }
}

TEST(StringLists, SplitMayReadFromTheListItFills) {
  std::vector<CString> pieces = List({"a,b"});
  KxSplitString(pieces[0], pieces, u",");
  EXPECT_EQ(List({"a", "b"}), pieces);
}

TEST(StringLists, FindNoCaseTakesTheSpellingOfTheList) {
  const auto list = List({"Arial", "Times New Roman", "arial"});
  CString name(u"ARIAL");
  EXPECT_TRUE(KxFindStringNoCase(list, name));
  EXPECT_EQ(CString(u"Arial"), name);

  CString missing(u"Courier");
  EXPECT_FALSE(KxFindStringNoCase(list, missing));
  EXPECT_EQ(CString(u"Courier"), missing);
}

TEST(StringLists, FindExactIsCaseSensitive) {
  const auto list = List({"romans.shx", "txt.shx"});
  EXPECT_TRUE(KxFindStringExact(list, u"txt.shx"));
  EXPECT_FALSE(KxFindStringExact(list, u"TXT.shx"));
  EXPECT_FALSE(KxFindStringExact({}, u"txt.shx"));
}

}  // namespace
