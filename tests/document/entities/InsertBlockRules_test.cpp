#include "document/entities/InsertBlockRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/entities/EntitySettingsTargets.h"

namespace {

// A block table holding DOOR; files ending in ".qnb" look openable, and only
// the listed ones load.
class Blocks : public KxInsertBlockTable {
 public:
  bool HasBlock(const CString& name) const override { return name.CompareNoCase(u"DOOR") == 0 || loaded; }
  bool AddFromDocument(const CString& fileName, bool redefine) override {
    calls.push_back((redefine ? "reload " : "load ") + fileName.ToUtf8());
    loaded = loaded || fileName.Find(u"good") >= 0;
    return fileName.Find(u"good") >= 0;
  }
  bool IsValidOpenFormat(const CString& extension) const override { return extension.CompareNoCase(u".qnb") == 0; }

  bool loaded = false;
  std::vector<std::string> calls;
};

TEST(InsertBlockRules, NameFileAndReloadMarker) {
  struct Case {
    const char16_t* name;
    bool made;
    const char* block;
    std::vector<std::string> calls;
  };
  for (const Case& c : {
           Case{u"DOOR.V2", true, "DOOR", {}},        // a title names the block
           Case{u"WINDOW", true, "WINDOW", {}},       // no openable extension: inserted anyway
           Case{u"/lib/door.qnb", true, "door", {}},  // the block exists: the file is not read
           Case{u"/lib/good.qnb", true, "good", {"load /lib/good.qnb"}},
           Case{u"/lib/bad.qnb", false, "bad", {"load /lib/bad.qnb"}},
           Case{u"=/lib/door.qnb", true, "door", {"reload /lib/door.qnb"}},  // failed, but DOOR exists
           Case{u"=/lib/good.qnb", true, "good", {"reload /lib/good.qnb"}},
           Case{u"=/lib/bad.qnb", false, "bad", {"reload /lib/bad.qnb"}},
           Case{u"=PLAN.V2", true, "PLAN", {}},
       }) {
    Blocks blocks;
    CString block;
    EXPECT_EQ(KxResolveInsertBlock(&blocks, c.name, block), c.made) << CString(c.name).ToUtf8();
    EXPECT_EQ(block.ToUtf8(), c.block) << CString(c.name).ToUtf8();
    EXPECT_EQ(blocks.calls, c.calls) << CString(c.name).ToUtf8();
  }
}

TEST(InsertBlockRules, WithoutBlockTableTheTitleIsTaken) {
  CString block;
  EXPECT_TRUE(KxResolveInsertBlock(nullptr, u"=C:\\lib\\Door.qnb", block));
  EXPECT_EQ(block, CString(u"Door"));
}

}  // namespace
