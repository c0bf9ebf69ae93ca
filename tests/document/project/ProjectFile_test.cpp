// The project container through the file roads: a drawing saved as a
// project and opened again, the folders it unpacks into, and failures that
// leave the drawing and the disk as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/compress/ZlibEngine.h"
#include "document/project/ExtractionFolder.h"
#include "document/project/MemberArchiveRead.h"
#include "document/project/ProjectFile.h"
#include "document/settings/SettingFields.h"
#include "tests/document/project/ProjectTestData.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace fs = std::filesystem;
using namespace quarn::test;
using quarn::test::HexBytes;
using quarn::test::TempDir;
using quarn::test::ToHex;

namespace {

// The default tables of a new drawing are annotation records.
class AnnotationClasses : public ::testing::Environment {
 public:
  // GoogleTest calls this once before the first test runs, so the classes are registered by the
  // time MakeDrawing calls NewDocument.
  void SetUp() override { KxRegisterAnnotationClasses(); }
};
// The variable exists only so that its initializer registers the environment before the tests
// start. GoogleTest takes ownership of the object and deletes it, so nothing here may do so.
[[maybe_unused]] ::testing::Environment* const kAnnotationClasses =
    ::testing::AddGlobalTestEnvironment(new AnnotationClasses);

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// A drawing whose setting and property show whether it came back.
KxObjectRef<CQUARNDataBase> MakeDrawing(const fs::path& fileName) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetFileName(Name(fileName));
  // After a successful open this value shows that the drawing came from the file; after a failed
  // one it shows that the document's own data was left alone.
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 2.5);
  // The header test expects exactly this one property, count 1 and length 6, so adding another
  // here would move the bytes it checks.
  document->AddFileProperty(u"author");
  return document;
}

std::vector<std::string> ExtractedFiles(CQUARNDataBase& document) {
  std::vector<std::string> files;
  for (INT_PTR i = 0; i < KxFileRoads::Of(document).GetUnpackedFiles().files.GetSize(); ++i) {
    files.push_back(KxFileRoads::Of(document).GetUnpackedFiles().files[i].ToUtf8());
  }
  return files;
}

TEST(ProjectFile, ASavedProjectOpensItsDrawingAndClearingRemovesWhatItUnpacked) {
  TempDir dir;
  auto drawing = MakeDrawing(dir / "plan.qnb");
  // Set beforehand so that the check after the save can show that SaveProjectFile does not clear
  // it.
  drawing->SetModifiedFlag(TRUE);
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "plan.qnj"))) << drawing->GetFileError();
  // The package folder went with the save; the drawing keeps its own name.
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), Tree(dir.path()));
  EXPECT_EQ(Name(dir / "plan.qnb"), drawing->GetFileName());
  EXPECT_TRUE(drawing->IsModified());

  auto opened = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(1, OpenProjectFile(*opened, Name(dir / "plan.qnj")));
  EXPECT_DOUBLE_EQ(2.5, opened->GetLineTypeScale());
  EXPECT_EQ(Name(dir / "plan_0"), KxFileRoads::Of(*opened).GetUnpackedFiles().folder);
  // The member takes the drawing's base name with another extension: plan.qnb travels as plan.qnw.
  EXPECT_EQ((std::vector<std::string>{(dir / "plan_0" / "plan.qnw").string()}), ExtractedFiles(*opened));
  EXPECT_TRUE(KxFileRoads::Of(*opened).GetUnpackedFiles().containerPath.IsEmpty());
  EXPECT_EQ((std::set<std::string>{"plan.qnj", "plan_0", "plan_0/plan.qnw", "plan_0/" + OwnMark()}), Tree(dir.path()));

  // Starting a new drawing in the same document releases what it had unpacked, so plan_0 goes with
  // its member and its mark, while the project file stays.
  opened->NewDocument(true, false, false);
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), Tree(dir.path()));
}

TEST(ProjectFile, TheOpenAndSaveRoadsTakeProjectsByTheirExtension) {
  TempDir dir;
  auto drawing = MakeDrawing(dir / "plan.qnb");
  // One string serves both SaveAs and Open, so it may be freed only once Open has returned.
  BSTR target = SysAllocString(Name(dir / "plan.qnj").GetString());
  VARIANT_BOOL saved = 0;
  ASSERT_EQ(S_OK, drawing->GetDocumentInterface().SaveAs(target, static_cast<KxConstFileVer>(100), &saved));
  // S_OK alone does not tell that the file was written; the outcome comes back separately in
  // saved, and the same holds for read below.
  EXPECT_NE(0, saved) << drawing->GetFileError();
  // SaveAs gives the drawing the project's name, whereas SaveProjectFile called directly leaves
  // the old one in place.
  EXPECT_EQ(Name(dir / "plan.qnj"), drawing->GetFileName());

  auto opened = KxMakeObject<CQUARNDataBase>();
  VARIANT_BOOL read = 0;
  ASSERT_EQ(S_OK, opened->GetDocumentInterface().Open(target, 0, 0, &read));
  SysFreeString(target);
  EXPECT_NE(0, read) << opened->GetFileError();
  // The document is named after the project the user opened, not after the plan.qnw inside plan_0
  // that the data was read from.
  EXPECT_EQ(Name(dir / "plan.qnj"), opened->GetFileName());
  EXPECT_DOUBLE_EQ(2.5, opened->GetLineTypeScale());
  EXPECT_EQ((std::set<std::string>{"plan.qnj", "plan_0", "plan_0/plan.qnw", "plan_0/" + OwnMark()}), Tree(dir.path()));
}

TEST(ProjectFile, TheHeaderIsANativeHeaderWithTheCompressedFlagAndDrawingFirst) {
  TempDir dir;
  auto drawing = MakeDrawing(dir / "plan.qnb");
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "plan.qnj")));
  const Bytes file = ReadBytes(dir / "plan.qnj");
  const Bytes head = HexBytes(
      "05000000 01000000 # version 5.1\n"
      "FF FEFF 0D 5100 6100 7500 7200 6E00 6500 6C00 4600 6F00 7200 6D00 6100 7400 # QaurnelFormat\n"
      "00000000 # no preview\n"
      "01000000 # compressed");
  // The slice below reads head.size() bytes from the start, so a shorter file has to stop the test
  // here.
  ASSERT_GT(file.size(), head.size());
  EXPECT_EQ(ToHex(head), ToHex(Bytes(file.begin(), file.begin() + static_cast<long>(head.size()))));

  // creation time, save time, one property "author", then the payload.
  std::size_t at = head.size() + 8;
  // Fourteen bytes: a 4-byte count of 1, a 4-byte length of 6 and the six letters of the name.
  EXPECT_EQ(ToHex(HexBytes("01000000 06000000 617574686F72")),
            ToHex(Bytes(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 14))));
  at += 14;
  // The length is stored low byte first. The top byte is widened before its shift because 0x80 <<
  // 24 as an int would be negative and would fill the upper half of a 64-bit size.
  const std::size_t length = file[at] | file[at + 1] << 8 | file[at + 2] << 16 | std::size_t{file[at + 3]} << 24;
  // The payload must run exactly to the end of the file, with nothing after it.
  ASSERT_EQ(file.size(), at + 4 + length);
  std::vector<BYTE> members;
  ASSERT_EQ(0, ZlibEngine::DecompressMemory(std::span<const BYTE>(file.data() + at + 4, length), members));
  // The inflated payload is a member archive whose count is 1, as the drawing has no other files
  // to carry.
  const Bytes memberHead = quarn::test::Concat({Wide("QaurnelZipFormat"), I32(1), Wide("plan.qnw")});
  EXPECT_EQ(ToHex(memberHead), ToHex(Bytes(members.begin(), members.begin() + static_cast<long>(memberHead.size()))));
}

TEST(ProjectFile, AnUnnamedDrawingTravelsAsBasicDrawing) {
  TempDir dir;
  auto drawing = MakeDrawing(fs::path());
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "p.qnj")));
  auto opened = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(1, OpenProjectFile(*opened, Name(dir / "p.qnj")));
  // The two names have different sources: the folder p_0 comes from the project's file name, and
  // only the member falls back to BasicDrawing.
  EXPECT_EQ((std::vector<std::string>{(dir / "p_0" / "BasicDrawing.qnw").string()}), ExtractedFiles(*opened));
}

TEST(ProjectFile, ReadingTwiceUnpacksIntoTheNextFolder) {
  TempDir dir;
  auto drawing = MakeDrawing(dir / "a.qnb");
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "a.qnj")));

  // Both documents stay alive through the test, so the first still holds a_0 when the second looks
  // for a free number and gets a_1.
  auto first = KxMakeObject<CQUARNDataBase>();
  auto second = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(1, OpenProjectFile(*first, Name(dir / "a.qnj")));
  ASSERT_EQ(1, OpenProjectFile(*second, Name(dir / "a.qnj")));
  EXPECT_EQ(Name(dir / "a_0"), KxFileRoads::Of(*first).GetUnpackedFiles().folder);
  EXPECT_EQ(Name(dir / "a_1"), KxFileRoads::Of(*second).GetUnpackedFiles().folder);

  // The same document again: the next free folder, and the one it held goes.
  ASSERT_EQ(1, OpenProjectFile(*first, Name(dir / "a.qnj")));
  // The new folder is made while a_0 still exists, hence a_2 and not a_0 again. The old folder is
  // dropped after that, which is why the tree below lacks it.
  EXPECT_EQ(Name(dir / "a_2"), KxFileRoads::Of(*first).GetUnpackedFiles().folder);
  EXPECT_EQ(
      (std::set<std::string>{"a.qnj", "a_1", "a_1/a.qnw", "a_1/" + OwnMark(), "a_2", "a_2/a.qnw", "a_2/" + OwnMark()}),
      Tree(dir.path()));
}

TEST(ProjectFile, AFailedReadLeavesTheDrawingAndNothingOnDisk) {
  // Sound in every layer down to the member's content, so this case fails only when d.qnw itself
  // is read as a drawing.
  const Bytes drawingLike = Deflate(MemberArchive({{"d.qnw", "no drawing at all"}}));
  struct Case {
    const char* label;
    Bytes file;
    LONG fileError;
  };
  // 15 stands for a damaged header or member archive and 19 for a payload that does not inflate.
  // -1 marks the case where any nonzero error will do.
  const std::vector<Case> cases = {
      {"wrong header tag", ProjectFile(Header{5, 1, Wide("QaurnelFormaT")}, drawingLike), 15},
      {"wrong member tag", ProjectFile(Header{}, Deflate(MemberArchive({{"d.qnw", "x"}}, Wide("Zip")))), 15},
      {"member count of 1e9",
       ProjectFile(Header{}, Deflate(quarn::test::Concat(
                                 {Wide("QaurnelZipFormat"), I32(1000000000), Wide("d.qnw"), I32(1), Bytes{'x'}}))),
       15},
      {"payload that does not inflate", ProjectFile(Header{}, Bytes{1, 2, 3, 4}), 19},
      {"a first member that is no drawing", ProjectFile(Header{}, drawingLike), -1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir / "p.qnj", c.file);
    auto document = MakeDrawing(dir / "mine.qnb");
    // Cleared first, so that a nonzero error afterwards can only come from this open.
    document->SetFileError(0);
    EXPECT_EQ(0, OpenProjectFile(*document, Name(dir / "p.qnj"))) << c.label;
    if (c.fileError >= 0) {
      EXPECT_EQ(c.fileError, document->GetFileError()) << c.label;
    }
    EXPECT_NE(0, document->GetFileError()) << c.label;
    // The document held a drawing before the attempt; its setting and name must survive, and it
    // must not end up owning an unpacked folder.
    EXPECT_DOUBLE_EQ(2.5, document->GetLineTypeScale()) << c.label;
    EXPECT_EQ(Name(dir / "mine.qnb"), document->GetFileName()) << c.label;
    EXPECT_TRUE(KxFileRoads::Of(*document).GetUnpackedFiles().folder.IsEmpty()) << c.label;
    EXPECT_EQ((std::set<std::string>{"p.qnj"}), Tree(dir.path())) << c.label;
  }
}

TEST(ProjectFile, AProjectAsTheDrawingOfAProjectIsRefused) {
  TempDir dir;
  auto drawing = MakeDrawing(dir / "plan.qnb");
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "inner.qnj")));
  const std::string inner = ReadText(dir / "inner.qnj");
  // Removed so that the tree check at the end expects outer.qnj alone.
  fs::remove(dir / "inner.qnj");
  // A project that holds itself would be unpacked one folder deeper forever.
  WriteFile(dir / "outer.qnj", ProjectFile(Header{}, Deflate(MemberArchive({{"inner.QNJ", inner}}))));
  auto opened = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(0, OpenProjectFile(*opened, Name(dir / "outer.qnj")));
  // The member's extension is written in capitals, so the refusal has to ignore case. It ends in
  // the same code as a damaged archive.
  EXPECT_EQ(15, opened->GetFileError());
  EXPECT_EQ((std::set<std::string>{"outer.qnj"}), Tree(dir.path()));
}

TEST(ProjectFile, ASaveThatCannotFinishLeavesWhatWasThere) {
  TempDir dir;
  auto drawing = MakeDrawing(dir / "plan.qnb");
  drawing->SetFileError(0);
  // The target's parent folder does not exist, so the save has nowhere to write and ends in 20.
  EXPECT_EQ(0, SaveProjectFile(*drawing, Name(dir / "missing" / "plan.qnj")));
  EXPECT_EQ(20, drawing->GetFileError());

  // A folder in the way of the target: packaged, then refused at the target.
  fs::create_directory(dir / "taken.qnj");
  drawing->SetFileError(0);
  EXPECT_EQ(0, SaveProjectFile(*drawing, Name(dir / "taken.qnj")));
  EXPECT_NE(0, drawing->GetFileError());
  // The blocking folder is still there and the package folder made along the way is gone. plan.qnb
  // is absent because the drawing was never written under that name.
  EXPECT_EQ((std::set<std::string>{"taken.qnj"}), Tree(dir.path()));
  EXPECT_EQ(Name(dir / "plan.qnb"), drawing->GetFileName());
}

TEST(ProjectFile, SavingOverAProjectReplacesIt) {
  TempDir dir;
  // Three bytes that are no project: the save must not need to read the old file, and the open
  // below succeeds only if its content was replaced.
  WriteFile(dir / "plan.qnj", Bytes{'o', 'l', 'd'});
  auto drawing = MakeDrawing(dir / "plan.qnb");
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "plan.qnj")));
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), Tree(dir.path()));
  auto opened = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(1, OpenProjectFile(*opened, Name(dir / "plan.qnj")));
}

}  // namespace
