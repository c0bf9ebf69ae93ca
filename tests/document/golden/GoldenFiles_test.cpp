// The golden set: the sample drawing and a drawing of every kind, saved in
// every native version as .qnb, .qnw and (in the header form) a compressed
// .qnb, give exactly the committed files; reopened and saved again they give
// the committed bytes once more. A change of any record byte shows here.
//
// QUARN_UPDATE_GOLDEN=1 writes the committed files from the code as it is;
// only do that for a change that means to alter what is stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "tests/document/golden/EveryKindDrawing.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

fs::path SourceFolder() { return fs::path(__FILE__).parent_path(); }
fs::path GoldenFolder() { return SourceFolder() / "files"; }
fs::path SampleDrawingPath() {
  return SourceFolder().parent_path().parent_path().parent_path() / "samples" / "sample.qnb";
}

bool Updating() {
  const char* value = std::getenv("QUARN_UPDATE_GOLDEN");
  return value && std::string(value) == "1";
}

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Version {
  LONG major;
  LONG minor;
  const char* name;
};

constexpr Version kVersions[] = {
    {3, 1, "QNB301"}, {3, 2, "QNB302"}, {3, 3, "QNB303"}, {3, 4, "QNB304"}, {3, 5, "QNB305"}, {3, 6, "QNB306"},
    {3, 7, "QNB307"}, {3, 8, "QNB308"}, {4, 0, "QNB400"}, {4, 1, "QNB401"}, {4, 2, "QNB402"}, {4, 3, "QNB403"},
    {4, 4, "QNB404"}, {4, 5, "QNB405"}, {4, 6, "QNB406"}, {5, 0, "QNB500"}, {5, 1, "QNB501"}};

bool IsHeaderForm(const Version& version) { return version.major > 3 || version.minor >= 6; }

enum class Form { kNative, kInternet, kCompressedNative };

const char* Suffix(Form form) {
  switch (form) {
    case Form::kNative:
      return ".qnb";
    case Form::kInternet:
      return ".qnw";
    case Form::kCompressedNative:
      return "-compressed.qnb";
  }
  return "";
}

// The creation and save times (the file-properties block's first two words,
// header form from 4.1) are the clock's: they are zeroed before bytes are
// compared, the creation time only where asked.
Bytes WithoutTimes(Bytes bytes, const Version& version, bool creationToo) {
  if (version.major < 4 || (version.major == 4 && version.minor < 1) || bytes.size() < 12) return bytes;
  std::size_t offset = 8;
  if (bytes[offset] == 0xFF) {
    offset += 4 + 2 * static_cast<std::size_t>(bytes[offset + 3]);  // 0xFF, 0xFFFE, length, UTF-16
  } else {
    offset += 1 + static_cast<std::size_t>(bytes[offset]);
  }
  if (offset + 4 > bytes.size()) return bytes;
  const std::size_t preview = bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              static_cast<std::size_t>(bytes[offset + 3]) << 24;
  offset += 4 + preview + 4;  // preview, compressed flag
  if (offset + 8 > bytes.size()) return bytes;
  if (creationToo) std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), 4, 0);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 4, 4, 0);
  return bytes;
}

struct Target {
  const char* drawing;
  Version version;
  Form form;
};

std::string GoldenName(const Target& target) {
  return std::string(target.drawing) + "-" + target.version.name + Suffix(target.form);
}

std::vector<Target> AllTargets() {
  std::vector<Target> targets;
  for (const char* drawing : {"sample", "every-kind"}) {
    for (const Version& version : kVersions) {
      targets.push_back({drawing, version, Form::kNative});
      targets.push_back({drawing, version, Form::kInternet});
      if (IsHeaderForm(version)) targets.push_back({drawing, version, Form::kCompressedNative});
    }
  }
  return targets;
}

std::string TestName(const testing::TestParamInfo<Target>& info) {
  std::string name = GoldenName(info.param);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// The first place two files differ, for the failure message.
std::string FirstDifference(const Bytes& expected, const Bytes& actual) {
  const auto [a, b] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  return "first difference at byte " + std::to_string(a - expected.begin()) + " (expected " +
         std::to_string(expected.size()) + " bytes, written " + std::to_string(actual.size()) + ")";
}

class GoldenFiles : public testing::TestWithParam<Target> {
 protected:
  GoldenFiles() { environment.Set("QUARN_TEMP_DIR", (temp / "tmp").string()); }
  void SetUp() override { fs::create_directory(temp / "tmp"); }

  static KxObjectRef<CQUARNDataBase> Open(const fs::path& path) {
    auto document = KxMakeObject<CQUARNDataBase>();
    EXPECT_TRUE(document->OpenFileGuarded(CString::FromUtf8(path.string()), 0, 0))
        << path << ": file error " << document->GetFileError();
    return document;
  }

  static KxObjectRef<CQUARNDataBase> Drawing(const Target& target) {
    if (std::string(target.drawing) == "sample") return Open(SampleDrawingPath());
    return quarn::test::EveryKindDrawing();
  }

  static void Save(CQUARNDataBase& document, const Target& target, const fs::path& path) {
    document.SetNativeVersion(target.version.major, target.version.minor);
    document.SetFileError(0);
    const CString name = CString::FromUtf8(path.string());
    if (target.form == Form::kCompressedNative) {
      kxfile::WriteHeaderForm(document, name, true);
    } else {
      ASSERT_TRUE(document.SaveDocument(name)) << path << ": file error " << document.GetFileError();
    }
  }

  // The committed file, or in update mode the one written.
  static Bytes Expected(const fs::path& golden, const Bytes& written) {
    if (Updating()) {
      fs::create_directories(golden.parent_path());
      WriteBytes(golden, written);
    }
    return ReadBytes(golden);
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment environment;
};

TEST_P(GoldenFiles, SaveAndReopenedSaveGiveTheCommittedBytes) {
  const Target& target = GetParam();
  ASSERT_TRUE(fs::exists(SampleDrawingPath())) << SampleDrawingPath();
  const std::string extension = target.form == Form::kInternet ? ".qnw" : ".qnb";
  const fs::path first = temp / ("first" + extension);
  int entityCount = 0;
  {
    auto drawing = Drawing(target);
    entityCount = drawing->GetModelEntities().GetCount();
    Save(*drawing, target, first);
    if (HasFatalFailure()) return;
  }
  const fs::path golden = GoldenFolder() / GoldenName(target);
  const Bytes written = WithoutTimes(ReadBytes(first), target.version, true);
  ASSERT_TRUE(Updating() || fs::exists(golden)) << golden << " is missing";
  const Bytes expected = Expected(golden, written);
  EXPECT_TRUE(expected == written) << GoldenName(target) << ": " << FirstDifference(expected, written);

  // The reopened drawing saves the same bytes, but for what a form drops on
  // its first save (the bare internet body's active names): that second
  // save has a committed file of its own.
  const fs::path second = temp / ("second" + extension);
  {
    auto reopened = Open(first);
    EXPECT_EQ(target.version.major, reopened->GetMajorVersion());
    EXPECT_EQ(target.version.minor, reopened->GetMinorVersion());
    EXPECT_EQ(entityCount, reopened->GetModelEntities().GetCount());
    Save(*reopened, target, second);
    if (HasFatalFailure()) return;
  }
  const Bytes resaved = WithoutTimes(ReadBytes(second), target.version, false);
  const fs::path goldenResave = GoldenFolder() / (GoldenName(target) + ".resaved");
  if (Updating()) {
    if (resaved == WithoutTimes(ReadBytes(first), target.version, false)) {
      fs::remove(goldenResave);
    } else {
      WriteBytes(goldenResave, WithoutTimes(resaved, target.version, true));
    }
  }
  if (fs::exists(goldenResave)) {
    const Bytes expectedResave = ReadBytes(goldenResave);
    const Bytes resavedBare = WithoutTimes(resaved, target.version, true);
    EXPECT_TRUE(expectedResave == resavedBare)
        << GoldenName(target) << " saved again: " << FirstDifference(expectedResave, resavedBare);
  } else {
    const Bytes firstBytes = WithoutTimes(ReadBytes(first), target.version, false);
    EXPECT_TRUE(firstBytes == resaved) << GoldenName(target)
                                       << " saved again: " << FirstDifference(firstBytes, resaved);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVersionAndForm, GoldenFiles, testing::ValuesIn(AllTargets()), TestName);

}  // namespace
