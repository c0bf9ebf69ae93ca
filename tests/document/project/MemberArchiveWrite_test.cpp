// Packing the package folder into a member archive.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/project/ExtractionFolder.h"
#include "document/project/MemberArchiveRead.h"
#include "document/project/MemberArchiveWrite.h"
#include "document/project/ProjectFile.h"
#include "tests/document/project/ProjectTestData.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace quarn::test;
using quarn::test::HexBytes;

namespace {

// Packs files from a folder with KxPackMembers and checks the archive byte for byte, the code for
// files that cannot be read, and a round trip through KxExtractMembers. Names lists the files in
// the order they were written to the package folder; the archive starts with the last of them,
// which is how the drawing becomes the first member on reading. Success also deletes the packed
// files, so the package folder ends up empty.
CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

CStringArray Names(std::initializer_list<const char16_t*> names) {
  CStringArray array;
  for (const char16_t* name : names) array.Add(name);
  return array;
}

TEST(MemberArchiveWrite, PacksTheLastWrittenFileFirstAndDeletesWhatItPacked) {
  quarn::test::TempDir dir;
  WriteFile(dir / "f.shx", Bytes{'F', 'N'});
  WriteFile(dir / "d.qnw", Bytes{'D'});
  auto document = KxMakeObject<CQUARNDataBase>();
  std::vector<BYTE> archive;
  ASSERT_EQ(0, KxPackMembers(*document, Name(dir.path()), Names({u"f.shx", u"d.qnw"}), archive));
  // Each string is a 4-byte prefix ending in its length in characters, then two bytes per letter;
  // the tag's 10 is hexadecimal for 16 letters. The count and the sizes take four bytes, low byte
  // first.
  const Bytes expected = HexBytes(
      "FF FEFF 10 5100 6100 7500 7200 6E00 6500 6C00 5A00 6900 7000 4600 6F00 7200 6D00 6100 7400"
      " # tag QaurnelZipFormat\n"
      "02000000 # count\n"
      "FF FEFF 05 6400 2E00 7100 6E00 7700 | 01000000 | 44 # d.qnw, the drawing, first\n"
      "FF FEFF 05 6600 2E00 7300 6800 7800 | 02000000 | 46 4E # f.shx");
  EXPECT_EQ(quarn::test::ToHex(expected), quarn::test::ToHex(archive));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(MemberArchiveWrite, AFileThatCannotBeReadFailsThePackage) {
  quarn::test::TempDir dir;
  WriteFile(dir / "d.qnw", Bytes{'D'});
  auto document = KxMakeObject<CQUARNDataBase>();
  std::vector<BYTE> archive;
  EXPECT_EQ(23, KxPackMembers(*document, Name(dir.path()), Names({u"missing.shx", u"d.qnw"}), archive));
  fs::create_directory(dir / "sub");
  // A directory does exist under its name but cannot be read as a file, so it ends in the same
  // code as a missing one.
  EXPECT_EQ(23, KxPackMembers(*document, Name(dir.path()), Names({u"sub"}), archive));
}

TEST(MemberArchiveWrite, WhatIsPackedUnpacksAgain) {
  quarn::test::TempDir dir;
  fs::create_directory(dir / "package");
  std::string big(100000, 'x');
  // Every seventh byte gets the low byte of its index, so zero, control and high values sit among
  // the letters: index 259 holds 3.
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i);
  WriteFile(dir / "package" / "Font.ttf", Bytes(big.begin(), big.end()));
  WriteFile(dir / "package" / "plan.qnw", Bytes{'Q', 'N', 'W'});
  auto document = KxMakeObject<CQUARNDataBase>();
  std::vector<BYTE> archive;
  ASSERT_EQ(0, KxPackMembers(*document, Name(dir / "package"), Names({u"Font.ttf", u"plan.qnw"}), archive));

  CString folderName;
  ASSERT_TRUE(MakeExtractionFolder(Name(dir / "p.qnj"), folderName));
  KxExtractionFolder folder(folderName);
  CString first;
  ASSERT_EQ(0, KxExtractMembers(archive, folder, first));
  EXPECT_EQ(CString(u"plan.qnw"), first);
  EXPECT_EQ(big, ReadText(dir / "p_0" / "Font.ttf"));
  EXPECT_EQ("QNW", ReadText(dir / "p_0" / "plan.qnw"));
}

}  // namespace
