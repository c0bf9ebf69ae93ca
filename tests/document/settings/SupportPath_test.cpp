#include "document/settings/SupportPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const char16_t* text) {
  CStringArray paths;
  paths.Add(u"stale");
  KxSplitSupportPath(text, paths);
  std::vector<std::string> pieces;
  for (INT_PTR i = 0; i < paths.GetSize(); ++i) pieces.push_back(paths[i].ToUtf8());
  return pieces;
}

TEST(SupportPath, PiecesBetweenSeparatorsInOrder) {
  struct Case {
    const char16_t* text;
    std::vector<std::string> paths;
  };
  for (const Case& c : {
           Case{u"a;;b", {"a", "b"}},
           Case{u"", {}},
           Case{u"a;", {"a"}},
           Case{u" /x ; /y", {" /x ", " /y"}},  // untrimmed
           Case{u";a;b", {}},                   // a leading separator ends the scan
           Case{u"/only", {"/only"}},
       }) {
    EXPECT_EQ(c.paths, Split(c.text)) << CString(c.text).ToUtf8();
  }
}

}  // namespace
