// Reading a project file up to its unpacked members: the header, the
// payload and its bounds, with hand-built files.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "document/project/ExtractionFolder.h"
#include "document/project/ProjectFile.h"
#include "document/project/ProjectUnpack.h"
#include "tests/document/project/ProjectTestData.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace quarn::test;

namespace {

// Writes hand-built project files to disk, unpacks them with KxUnpackProject and checks the code,
// the first member and the files found. Unpack is the common path: it stores the bytes as p.qnj,
// makes p_0, unpacks, and records the tree while the folder object is alive, so a refused file
// still shows p_0 and its mark but no members. The code tells where reading stopped: 15 in the
// header or the member archive, 19 in the payload, 2 when the project file is missing.
struct Outcome {
  LONG result = -1;
  std::string first;
  std::set<std::string> tree;
  std::uintmax_t firstSize = 0;
};

Outcome Unpack(const quarn::test::TempDir& dir, const Bytes& file) {
  WriteFile(dir / "p.qnj", file);
  const CString name = CString::FromUtf8((dir / "p.qnj").string());
  CString folderName;
  EXPECT_TRUE(MakeExtractionFolder(name, folderName));
  Outcome outcome;
  KxExtractionFolder folder(folderName);
  CString first;
  outcome.result = KxUnpackProject(name, folder, first);
  outcome.first = first.ToUtf8();
  outcome.tree = Tree(dir.path());
  // Taken only on success, since file_size throws for a file that does not exist, and before the
  // return, which destroys the folder object.
  if (outcome.result == 0) outcome.firstSize = fs::file_size(dir / "p_0" / outcome.first);
  return outcome;
}

const std::vector<Member> kMembers = {{"d.qnw", "drawing"}, {"f.shx", "font"}};

TEST(ProjectUnpack, ReadsEveryHeaderFormItsWritersMade) {
  struct Case {
    const char* label;
    Header header;
  };
  // The ProjectFile builder writes the times and the property block from version 4.1 on. The 4.0
  // cases therefore show that the reader goes by the version and does not take the payload length
  // for a creation time.
  for (const Case& c : {Case{"5.1 with file properties", Header{}},
                        Case{"4.1 with file properties", Header{4, 1, Wide("QaurnelFormat")}},
                        Case{"4.0 without file properties", Header{4, 0, Wide("QaurnelFormat")}},
                        Case{"4.0 with the 8-bit tag", Header{4, 0, Narrow("QaurnelFormat")}}}) {
    quarn::test::TempDir dir;
    const Outcome outcome = Unpack(dir, ProjectFile(c.header, Deflate(MemberArchive(kMembers))));
    EXPECT_EQ(0, outcome.result) << c.label;
    EXPECT_EQ("d.qnw", outcome.first) << c.label;
    EXPECT_EQ((std::set<std::string>{"p.qnj", "p_0", "p_0/d.qnw", "p_0/f.shx", "p_0/" + OwnMark()}), outcome.tree)
        << c.label;
  }
}

TEST(ProjectUnpack, DamagedFilesEndInTheirFileErrorAndLeaveOnlyTheProject) {
  const Bytes payload = Deflate(MemberArchive(kMembers));
  Bytes cutPayload = ProjectFile(Header{}, payload);
  // The stored payload length still gives the full size, so the file ends 10 bytes before the
  // payload should. This counts as a payload error, 19, not a header error.
  cutPayload.resize(cutPayload.size() - 10);
  Bytes notZlib = payload;
  // Flipping the first byte turns zlib's usual 0x78 into 0x87, whose low half no longer names the
  // deflate method.
  notZlib[0] ^= 0xFF;
  // A 4.1 header whose property count claims more strings than the file holds.
  const Bytes manyProperties =
      quarn::test::Concat({I32(4), I32(1), Wide("QaurnelFormat"), I32(0), I32(1), I32(0), I32(0), I32(0x7FFFFFFF)});
  // The file ends right after a preview length of nearly 2 GiB, so the length has to be checked
  // against the file before it is used.
  const Bytes bigPreview = quarn::test::Concat({I32(5), I32(1), Wide("QaurnelFormat"), I32(0x7FFFFFF0)});

  struct Case {
    const char* label;
    Bytes file;
    LONG result;
  };
  // The negative length is passed as 0xFFFFFFFF, a positive 64-bit number, because the builder
  // reads -1 as a request for the real size. In the file it becomes four FF bytes.
  const std::vector<Case> cases = {
      {"wrong header tag", ProjectFile(Header{5, 1, Wide("QuarnelFormat")}, payload), 15},
      {"a drawing's tag case", ProjectFile(Header{5, 1, Wide("qaurnelformat")}, payload), 15},
      {"wrong member tag", ProjectFile(Header{}, Deflate(MemberArchive(kMembers, Wide("QaurnelFormat")))), 15},
      {"header cut short", Bytes{5, 0, 0, 0, 1, 0}, 15},
      {"empty file", Bytes{}, 15},
      {"negative payload length", ProjectFile(Header{}, payload, 0xFFFFFFFF), 15},
      {"property count beyond the file", manyProperties, 15},
      {"preview beyond the file", bigPreview, 15},
      {"payload cut short", cutPayload, 19},
      {"payload that is no zlib stream", ProjectFile(Header{}, notZlib), 19},
      {"empty payload", ProjectFile(Header{}, Bytes{}), 19},
      {"member beyond the archive",
       ProjectFile(Header{}, Deflate(quarn::test::Concat(
                                 {Wide("QaurnelZipFormat"), I32(1), Wide("d.qnw"), I32(1 << 20), Bytes{'x'}}))),
       15},
      {"member named out of the folder", ProjectFile(Header{}, Deflate(MemberArchive({{"..", "x"}}))), 15},
  };
  for (const Case& c : cases) {
    quarn::test::TempDir dir;
    const Outcome outcome = Unpack(dir, c.file);
    EXPECT_EQ(c.result, outcome.result) << c.label;
    // The folder and its mark are still here because the tree was recorded before the folder
    // object was destroyed; what matters is that no member is beside them.
    EXPECT_EQ((std::set<std::string>{"p.qnj", "p_0", "p_0/" + OwnMark()}), outcome.tree) << c.label;
  }
}

TEST(ProjectUnpack, APayloadAtDeflatesFullRatioStillReads) {
  quarn::test::TempDir dir;
  // 16 << 20 is 16777216 zero bytes, which deflate to roughly a thousandth of that. A limit on the
  // inflated size that is derived from the payload's length has to leave room for this ratio.
  const std::string zeros(16 << 20, '\0');
  const Outcome outcome = Unpack(dir, ProjectFile(Header{}, Deflate(MemberArchive({{"d.qnw", zeros}}))));
  EXPECT_EQ(0, outcome.result);
  EXPECT_EQ(zeros.size(), outcome.firstSize);
}

TEST(ProjectUnpack, AMissingFileGivesItsOpenCause) {
  quarn::test::TempDir dir;
  CString folderName;
  ASSERT_TRUE(MakeExtractionFolder(CString::FromUtf8((dir / "p.qnj").string()), folderName));
  KxExtractionFolder folder(folderName);
  CString first;
  // p.qnj was never written; MakeExtractionFolder only needs its name, so the first failure is the
  // open inside KxUnpackProject.
  EXPECT_EQ(2, KxUnpackProject(CString::FromUtf8((dir / "p.qnj").string()), folder, first));
}

}  // namespace
