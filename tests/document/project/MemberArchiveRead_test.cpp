// Unpacking a member archive: plain names only, nothing outside the folder,
// and nothing at all left behind when the archive is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "document/project/ExtractionFolder.h"
#include "document/project/MemberArchiveRead.h"
#include "document/project/ProjectFile.h"
#include "tests/document/project/ProjectTestData.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace quarn::test;

namespace {

// Builds member archives in memory, unpacks them with KxExtractMembers into a folder from
// MakeExtractionFolder, and checks the returned code, the first member's name and the files on
// disk. The table-driven cases go through Extract, which records the parent folder while the
// KxExtractionFolder is still alive; once it returns, that object is gone and the disk shows what
// its destruction left. Tests that need the folder object itself, to list its files, keep them or
// take the folder away, make it by hand. WithCount and Entry build archives whose counts and sizes
// disagree with their contents, which MemberArchive cannot do.
struct Outcome {
  LONG result = -1;
  std::string first;
  std::set<std::string> tree;  // what the parent folder held while the folder was alive
};

Outcome Extract(const quarn::test::TempDir& dir, Bytes archive) {
  CString folderName;
  EXPECT_TRUE(MakeExtractionFolder(CString::FromUtf8((dir / "p.qnj").string()), folderName));
  Outcome outcome;
  KxExtractionFolder folder(folderName);
  CString first;
  outcome.result = KxExtractMembers(archive, folder, first);
  outcome.first = first.ToUtf8();
  // This has to come before the return: folder is destroyed on the way out, and the refusal test
  // relies on that destruction clearing the parent.
  outcome.tree = Tree(dir.path());
  return outcome;
}

TEST(MemberArchiveRead, WritesEveryMemberUnderItsPlainName) {
  struct Case {
    const char* label;
    std::vector<Member> members;
    std::string first;
    std::set<std::string> tree;
  };
  // The expected names are the reduced ones: a/b.qnw comes back as b.qnw, and ../evil lands as
  // p_0/evil beside the other members, not in the parent.
  const std::vector<Case> cases = {
      {"plain", {{"d.qnw", "drawing"}, {"f.shx", "font"}}, "d.qnw", {"p_0", "p_0/d.qnw", "p_0/f.shx"}},
      {"folder part", {{"a/b.qnw", "drawing"}}, "b.qnw", {"p_0", "p_0/b.qnw"}},
      {"climbing out", {{"d.qnw", "x"}, {"../evil", "payload"}}, "d.qnw", {"p_0", "p_0/d.qnw", "p_0/evil"}},
      {"backslashes", {{"..\\..\\x.qnw", "x"}}, "x.qnw", {"p_0", "p_0/x.qnw"}},
      {"empty member", {{"d.qnw", ""}}, "d.qnw", {"p_0", "p_0/d.qnw"}},
  };
  for (const Case& c : cases) {
    // A new directory for each case keeps the folder number at 0; a p_0 left from the case before
    // would push the next folder to p_1.
    quarn::test::TempDir dir;
    const Outcome outcome = Extract(dir, MemberArchive(c.members));
    EXPECT_EQ(0, outcome.result) << c.label;
    EXPECT_EQ(c.first, outcome.first) << c.label;
    // The folder carries this process's mark beside the members.
    std::set<std::string> expected = c.tree;
    expected.insert("p_0/" + OwnMark());
    EXPECT_EQ(expected, outcome.tree) << c.label;
  }
}

TEST(MemberArchiveRead, MemberBytesArriveUnchanged) {
  quarn::test::TempDir dir;
  std::string big(200000, '\0');
  // The i / 7 term keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte 256 is
  // 36. A block written twice or at the wrong offset therefore shows up in the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + i / 7);
  CString folderName;
  ASSERT_TRUE(MakeExtractionFolder(CString::FromUtf8((dir / "p.qnj").string()), folderName));
  KxExtractionFolder folder(folderName);
  CString first;
  Bytes archive = MemberArchive({{"d.qnw", big}, {"s.txt", "abc"}});
  ASSERT_EQ(0, KxExtractMembers(archive, folder, first));
  EXPECT_EQ(big, ReadText(dir / "p_0" / "d.qnw"));
  EXPECT_EQ("abc", ReadText(dir / "p_0" / "s.txt"));
  // The list holds the two members only, not the mark that also sits in p_0. An ASSERT is needed
  // because the next check indexes the list.
  ASSERT_EQ(2u, folder.GetFiles().size());
  EXPECT_EQ(CString::FromUtf8((dir / "p_0" / "d.qnw").string()), folder.GetFiles()[0]);
}

// Puts any count in front of rest, whatever rest really holds. I32 keeps the low 32 bits, so -1 is
// stored as four FF bytes.
Bytes WithCount(std::int64_t count, const Bytes& rest) {
  Bytes out = Wide("QaurnelZipFormat");
  Append(out, I32(count));
  Append(out, rest);
  return out;
}

// The stored size is independent of content: size 1000 with "short" claims 1000 bytes where 5
// follow.
Bytes Entry(const std::string& name, std::int64_t size, const std::string& content) {
  Bytes out = Wide(name);
  Append(out, I32(size));
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

TEST(MemberArchiveRead, DamagedArchivesAreRefusedAndLeaveNothing) {
  struct Case {
    const char* label;
    Bytes archive;
    LONG result;
  };
  Bytes truncated = MemberArchive({{"d.qnw", "drawing"}});
  // Drops 3 of the 7 content bytes while the stored size still says 7.
  truncated.resize(truncated.size() - 3);
  Bytes cutInName = MemberArchive({{"d.qnw", "drawing"}});
  // The tag takes 36 bytes, a 4-byte prefix and 16 two-byte letters. The last 6 cover the name's
  // own prefix and its first letter, so the cut falls inside the name.
  cutInName.resize(36 + 4 + 6);  // tag, count, into the name
  const std::vector<Case> cases = {
      {"wrong tag", MemberArchive({{"d.qnw", "x"}}, Wide("QaurnelZipFormaT")), 15},
      {"no tag at all", Bytes{0xFF, 0xFE}, 15},
      {"empty archive", Bytes{}, 15},
      {"empty name", MemberArchive({{"d.qnw", "x"}, {"", "y"}}), 15},
      {"dot dot", MemberArchive({{"d.qnw", "x"}, {"..", "y"}}), 15},
      {"only a folder", MemberArchive({{"d.qnw", "x"}, {"sub/", "y"}}), 15},
      {"drive or stream", MemberArchive({{"d.qnw", "x"}, {"x:y", "y"}}), 15},
      {"duplicate", MemberArchive({{"d.qnw", "x"}, {"D.QNW", "y"}}), 15},
      {"duplicate after reduction", MemberArchive({{"d.qnw", "x"}, {"a/d.qnw", "y"}}), 15},
      {"size beyond the archive", WithCount(1, Entry("d.qnw", 1000, "short")), 15},
      {"negative size", WithCount(1, Entry("d.qnw", -1, "")), 15},
      {"count of 1e9", WithCount(1000000000, Entry("d.qnw", 1, "x")), 15},
      {"negative count", WithCount(-1, Entry("d.qnw", 1, "x")), 15},
      {"no members", WithCount(0, {}), 15},
      {"count beyond the members", WithCount(3, quarn::test::Concat({Entry("d.qnw", 1, "x"), Entry("e.qnw", 1, "y")})),
       15},
      {"truncated content", truncated, 15},
      {"truncated name", cutInName, 15},
  };
  for (const Case& c : cases) {
    quarn::test::TempDir dir;
    EXPECT_EQ(c.result, Extract(dir, c.archive).result) << c.label;
    // Extract has returned, so its folder object is destroyed; p_0, the mark and any member
    // written before the bad one must all be gone.
    EXPECT_TRUE(fs::is_empty(dir.path())) << c.label;
  }
}

TEST(MemberArchiveRead, TheNarrowTagFormReadsToo) {
  quarn::test::TempDir dir;
  // Only the tag is in the 8-bit form here; MemberArchive still writes the member name wide, so
  // one archive mixes both forms.
  EXPECT_EQ(0, Extract(dir, MemberArchive({{"d.qnw", "x"}}, Narrow("QaurnelZipFormat"))).result);
}

TEST(MemberArchiveRead, AMemberThatCannotBeCreatedFailsWithItsCause) {
  quarn::test::TempDir dir;
  CString folderName;
  ASSERT_TRUE(MakeExtractionFolder(CString::FromUtf8((dir / "p.qnj").string()), folderName));
  {
    KxExtractionFolder folder(folderName);
    // The folder is taken away under the reader: no member can be created.
    fs::remove_all(dir / "p_0");
    CString first;
    Bytes archive = MemberArchive({{"d.qnw", "x"}});
    const LONG result = KxExtractMembers(archive, folder, first);
    // The range keeps a failed file creation apart from success, 0, and from a damaged archive,
    // 15, without fixing the exact cause.
    EXPECT_GE(result, 1);
    EXPECT_LE(result, 14);
  }
  // The inner block has ended, so the folder object was destroyed with p_0 already missing, and
  // that must not bring anything back.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(MemberArchiveRead, KeptMembersStay) {
  quarn::test::TempDir dir;
  CString folderName;
  ASSERT_TRUE(MakeExtractionFolder(CString::FromUtf8((dir / "p.qnj").string()), folderName));
  {
    KxExtractionFolder folder(folderName);
    CString first;
    Bytes archive = MemberArchive({{"d.qnw", "x"}});
    ASSERT_EQ(0, KxExtractMembers(archive, folder, first));
    // Keep has to be called before the block ends, since the destructor decides what stays. The
    // mark stays along with the member.
    folder.Keep();
  }
  EXPECT_EQ((std::set<std::string>{"p_0", "p_0/d.qnw", "p_0/" + OwnMark()}), Tree(dir.path()));
}

}  // namespace
