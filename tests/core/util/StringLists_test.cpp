#include "core/util/StringLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CStringArray List(std::initializer_list<const char*> items) {
  CStringArray list;
  for (const char* item : items) list.Add(CString(item));
  return list;
}

std::vector<std::string> Texts(const CStringArray& list) {
  std::vector<std::string> texts;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) texts.push_back(list[i].ToUtf8());
  return texts;
}

struct SplitCase {
  const char* text;
  const char* separator;
  std::vector<std::string> pieces;
};

TEST(StringLists, SplitTrimsAndSkipsEmptyPieces) {
  for (const SplitCase& c : {
           SplitCase{" a | | b |", "|", {"a", "b"}},
           SplitCase{"a||b", "||", {"a", "b"}},
           SplitCase{"one", "|", {"one"}},
           SplitCase{"", "|", {}},
           SplitCase{"  |  ", "|", {}},
           SplitCase{"x--y--", "--", {"x", "y"}},
           SplitCase{"? 501 ?500 ? 100", "?", {"501", "500", "100"}},
           // Without a separator there is nothing to cut at.
           SplitCase{" a|b ", "", {"a|b"}},
       }) {
    CStringArray pieces = List({"stale"});
    KxSplitString(CString(c.text), pieces, CString(c.separator));
    EXPECT_EQ(c.pieces, Texts(pieces)) << c.text;
  }
}

TEST(StringLists, SplitMayReadFromTheListItFills) {
  CStringArray pieces = List({"a,b"});
  KxSplitString(pieces[0], pieces, u",");
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), Texts(pieces));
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
  EXPECT_FALSE(KxFindStringExact(CStringArray(), u"txt.shx"));
}

}  // namespace
