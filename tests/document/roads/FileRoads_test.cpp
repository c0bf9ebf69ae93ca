// The file roads' own state: what a project container unpacked, handed over
// while an open runs and removed from disk when it is let go.

#include "document/roads/FileRoads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class FileRoads : public testing::Test {
 protected:
  // A folder of two unpacked files, recorded in roads.
  void Unpack(const char* folderName) {
    const fs::path folder = temp / folderName;
    fs::create_directory(folder);
    KxUnpackedFiles& unpacked = roads.GetUnpackedFiles();
    for (const char* name : {"plan.qnw", "logo.bmp"}) {
      std::ofstream(folder / name) << name;
      unpacked.files.Add(CString::FromUtf8((folder / name).string()));
    }
    unpacked.folder = CString::FromUtf8(folder.string());
  }

  quarn::test::TempDir temp;
  KxFileRoads roads;
};

TEST_F(FileRoads, DeletingRemovesTheFilesAndTheirFolderAndForgetsThem) {
  Unpack("a_0");
  roads.GetUnpackedFiles().containerPath = u"/somewhere/";
  roads.DeleteExtractedFiles();
  EXPECT_FALSE(fs::exists(temp / "a_0"));
  EXPECT_EQ(0, roads.GetUnpackedFiles().files.GetSize());
  EXPECT_TRUE(roads.GetUnpackedFiles().folder.IsEmpty());
  EXPECT_EQ(CString(u"/somewhere/"), roads.GetUnpackedFiles().containerPath);
}

TEST_F(FileRoads, TakenFilesStayOnDiskAndComeBackInPlaceOfNewerOnes) {
  Unpack("a_0");
  roads.GetUnpackedFiles().containerPath = u"/somewhere/";
  KxUnpackedFiles taken = roads.TakeUnpackedFiles();
  EXPECT_EQ(2, taken.files.GetSize());
  EXPECT_EQ(CString::FromUtf8((temp / "a_0").string()), taken.folder);
  EXPECT_EQ(CString(u"/somewhere/"), taken.containerPath);
  EXPECT_EQ(0, roads.GetUnpackedFiles().files.GetSize());
  EXPECT_TRUE(roads.GetUnpackedFiles().folder.IsEmpty());
  EXPECT_EQ(CString(u"/somewhere/"), roads.GetUnpackedFiles().containerPath);
  EXPECT_TRUE(fs::exists(temp / "a_0" / "plan.qnw"));

  // A failed open gives them back; what it unpacked meanwhile goes.
  Unpack("b_0");
  roads.GiveBackUnpackedFiles(taken);
  EXPECT_FALSE(fs::exists(temp / "b_0"));
  EXPECT_TRUE(fs::exists(temp / "a_0" / "logo.bmp"));
  EXPECT_EQ(2, roads.GetUnpackedFiles().files.GetSize());
  EXPECT_EQ(taken.folder, roads.GetUnpackedFiles().folder);

  // A successful one removes them.
  KxRemoveUnpackedFiles(taken);
  EXPECT_FALSE(fs::exists(temp / "a_0"));
}

TEST_F(FileRoads, FilesThatAreGoneAlreadyAreNoFailure) {
  Unpack("a_0");
  fs::remove(temp / "a_0" / "plan.qnw");
  roads.DeleteExtractedFiles();
  EXPECT_FALSE(fs::exists(temp / "a_0"));
}

}  // namespace
