// Whole drawings through the container: saved at every version this module
// writes, as .qnb and .qnw, opened into a new document and saved again, they
// give the same file; damaged copies of a small file never crash the open.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/settings/SettingFields.h"
#include "entities/line/Line.h"
#include "platform/mfc/Exception.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::TempDir;
using quarn::test::ToHex;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

struct Version {
  int major;
  int minor;
};

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// What every version keeps (layouts came with 3.3), in values that a 4-byte
// float holds exactly, so the old-float forms keep them.
KxObjectRef<CQUARNDataBase> SmallDrawing(Version version) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(version.major, version.minor);
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 2.0);
  document->SetGridSpace({0.5, 0.5});
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 2.0);
  document->GetLayers().Add(CString(u"L"));
  document->SetActiveLayer(u"L");
  document->AddFileProperty(u"Title");
  document->GetModelEntities().Add(new CKxLine({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0}));
  return document;
}

bool IsHeaderForm(Version version) { return version.major > 3 || (version.major == 3 && version.minor >= 6); }

// The save time of a header file with properties is the clock's; it is
// blanked so that two saves compare.
Bytes WithoutSaveTime(Bytes file, Version version) {
  const bool header = IsHeaderForm(version);
  const bool properties = version.major > 4 || (version.major == 4 && version.minor >= 1);
  if (!header || !properties) return file;
  const std::size_t tagBytes = version.major == 4 && version.minor <= 4 ? 14 : 30;
  const std::size_t at = 8 + tagBytes + 4 + 4 + 4;
  if (file.size() >= at + 4) std::fill_n(file.begin() + static_cast<long>(at), 4, 0);
  return file;
}

// The file a save of what was read from path gives.
Bytes SaveOfRead(const fs::path& path, const fs::path& target, Version version, const char* extension) {
  auto read = KxMakeObject<CQUARNDataBase>();
  EXPECT_TRUE(read->OpenFile(Name(path))) << extension << " error " << read->GetFileError();
  EXPECT_TRUE(read->SaveFile(Name(target))) << extension << " error " << read->GetFileError();
  return WithoutSaveTime(ReadAll(target), version);
}

void ExpectSameFile(const Bytes& a, const Bytes& b, const char* extension) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(x == a.end() && y == b.end())
      << extension << ": first difference at byte " << (x - a.begin()) << " of " << a.size() << " and " << b.size();
}

class FileRoundTrip : public ::testing::TestWithParam<Version> {};

TEST_P(FileRoundTrip, SaveOpenSaveGivesTheSameFile) {
  const Version version = GetParam();
  TempDir folder;
  for (const char* extension : {".qnb", ".qnw"}) {
    const fs::path first = folder / (std::string("first") + extension);
    auto written = SmallDrawing(version);
    ASSERT_TRUE(written->SaveFile(Name(first))) << extension << " error " << written->GetFileError();

    auto read = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(read->OpenFile(Name(first))) << extension << " error " << read->GetFileError();
    EXPECT_EQ(version.major, read->GetMajorVersion()) << extension;
    EXPECT_EQ(version.minor, read->GetMinorVersion()) << extension;
    EXPECT_EQ(1, read->GetModelEntities().GetCount()) << extension;
    EXPECT_EQ(KxDocumentSettings::Of(*written).GetValues(), KxDocumentSettings::Of(*read).GetValues()) << extension;

    const Bytes second = SaveOfRead(first, folder / (std::string("second") + extension), version, extension);
    // The internet body drops the active names: only its second save is
    // a fixed point.
    if (extension == std::string(".qnw") && !IsHeaderForm(version)) {
      EXPECT_EQ(CString(u"0"), read->GetActiveLayerName());
      const Bytes third = SaveOfRead(folder / (std::string("second") + extension),
                                     folder / (std::string("third") + extension), version, extension);
      ExpectSameFile(second, third, extension);
    } else {
      EXPECT_EQ(CString(u"L"), read->GetActiveLayerName()) << extension;
      ExpectSameFile(WithoutSaveTime(ReadAll(first), version), second, extension);
    }
  }
  // Nothing but the saved drawings stays in the folder.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.starts_with("first") || name.starts_with("second") || name.starts_with("third")) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, FileRoundTrip,
                         ::testing::Values(Version{3, 1}, Version{3, 2}, Version{3, 3}, Version{3, 4}, Version{3, 5},
                                           Version{3, 6}, Version{3, 7}, Version{3, 8}, Version{3, 9}, Version{4, 0},
                                           Version{4, 1}, Version{4, 2}, Version{4, 3}, Version{4, 4}, Version{4, 5},
                                           Version{4, 6}, Version{4, 7}, Version{5, 0}, Version{5, 1}),
                         [](const auto& info) {
                           std::string name = "V";
                           name += std::to_string(info.param.major * 10 + info.param.minor);
                           return name;
                         });

TEST(FileRoundTripContent, FilePropertiesAndTheCreationTimeComeBack) {
  TempDir folder;
  auto written = SmallDrawing({5, 1});
  ASSERT_TRUE(written->SaveFile(Name(folder / "p.qnw")));
  auto read = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(read->OpenFile(Name(folder / "p.qnw")));
  EXPECT_EQ(written->GetCreationTime(), read->GetCreationTime());
  EXPECT_EQ(written->GetFilePropertiesBuffer(), read->GetFilePropertiesBuffer());
}

// What a read makes comes from the drawing's own storage; a line a client
// keeps stays whole after the drawing has gone, and reaches no document.
TEST(FileRoundTripContent, AReadLineAClientKeepsOutlivesItsDrawing) {
  TempDir folder;
  auto written = SmallDrawing({5, 1});
  dynamic_cast<CKxFigure*>(written->GetModelEntities().GetHead())->SetLayerNameText(u"L");
  ASSERT_TRUE(written->SaveFile(Name(folder / "kept.qnb")));
  auto read = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(read->OpenFile(Name(folder / "kept.qnb")));
  auto* line = dynamic_cast<CKxLine*>(read->GetModelEntities().GetHead());
  ASSERT_NE(nullptr, line);
  IDispatch* client = line->GetIDispatch(TRUE);
  const CString handle = line->GetHandle();
  EXPECT_FALSE(handle.IsEmpty());
  EXPECT_EQ(read.get(), CKxObject::FromID(read->GetID()));
  EXPECT_EQ(line, CCmdTarget::FromIDispatch(client));
  read.reset();

  EXPECT_TRUE(CKxObject::IsValidPointer(line));
  EXPECT_EQ(nullptr, line->GetDocument());
  EXPECT_EQ(handle, line->GetHandle());
  EXPECT_EQ(CString(u"L"), line->GetLayerName());
  EXPECT_EQ(1.0, line->GetEnd().x);
  EXPECT_EQ(1.0, line->GetEnd().y);
  line->SetEndValue({2.0, 2.0, 0.0});  // nothing to mark modified
  EXPECT_EQ(line, CCmdTarget::FromIDispatch(client));
  client->Release();
  EXPECT_FALSE(CKxObject::IsValidPointer(line));
  EXPECT_EQ(nullptr, CCmdTarget::FromIDispatch(client));
}

// Each damaged copy is opened into a new document; an open ends in TRUE or
// FALSE. Only what the open road itself would catch is caught here.
void OpenDamaged(const fs::path& path, const Bytes& bytes, const std::string& label) {
  WriteAll(path, bytes);
  auto document = KxMakeObject<CQUARNDataBase>();
  try {
    document->OpenFile(Name(path));
  } catch (const CException& failure) {
    ADD_FAILURE() << label << ": " << failure.what() << " left the open";
  }
}

class FileDamage : public ::testing::TestWithParam<const char*> {};

TEST_P(FileDamage, CutAndFlippedCopiesOfASmallFileNeverCrash) {
  TempDir folder;
  const std::string extension = GetParam();
  const Version version = extension == ".qnw" || extension == ".qnb" ? Version{5, 1} : Version{3, 5};
  const std::string name = extension.substr(extension.size() - 4);
  auto written = SmallDrawing(version);
  ASSERT_TRUE(written->SaveFile(Name(folder / ("good" + name))));
  const Bytes good = ReadAll(folder / ("good" + name));

  const fs::path damaged = folder / ("damaged" + name);
  for (std::size_t length = 0; length < good.size(); length += 64) {
    OpenDamaged(damaged, Bytes(good.begin(), good.begin() + static_cast<long>(length)),
                "cut at " + std::to_string(length));
  }
  // Every byte of the framing and the body's start, then a sample of the rest.
  for (std::size_t at = 0; at < good.size(); at += at < 2048 ? 1 : 127) {
    Bytes flipped = good;
    flipped[at] ^= 0xFF;
    OpenDamaged(damaged, flipped, "flipped at " + std::to_string(at));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, FileDamage, ::testing::Values(".qnb", ".qnw", "old.qnb", "old.qnw"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
