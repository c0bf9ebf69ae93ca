// A closed entity's fill through the file roads: saved at every version this
// module writes and opened again it keeps its fields, and its private
// pattern where the version carries one; a pattern whose size or dash count
// claims more than the file holds fails the open with a file error.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/EntityClasses.h"
#include "tests/entities/common/fill/FillTestSupport.h"
#include "tests/entities/common/fill/FilledTestFigure.h"
#include "tests/support/ScopedObjectFactory.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::FilledTestFigure;
using quarn::test::TempDir;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

class ClassesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
  }
};
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesEnvironment);

struct Version {
  int major;
  int minor;
};

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The sample fill (FillTestSupport.h) turned to the angle 0.5, in the model
// of a new drawing.
KxObjectRef<CQUARNDataBase> FilledDrawing(Version version) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(version.major, version.minor);
  auto* figure = new FilledTestFigure;
  quarn::test::MakeSample(figure->Fill());
  figure->Fill().SetHatchAngle(0.5);
  document->GetModelEntities().Add(figure);
  return document;
}

FilledTestFigure* TheFigure(const CQUARNDataBase& document) {
  const CKxObList& model = document.GetModelEntities();
  if (model.GetCount() != 1) return nullptr;
  return dynamic_cast<FilledTestFigure*>(model.GetAt(model.FindIndex(0)));
}

bool CarriesPattern(Version version) { return version.major > 3 || (version.major == 3 && version.minor >= 7); }

// The test figure stands in for the rectangle while a test reads files.
quarn::test::ScopedObjectFactory FilledFigures() { return {FilledTestFigure::kTypeCode, &FilledTestFigure::Create}; }

class HatchFillFile : public ::testing::TestWithParam<Version> {
  const quarn::test::ScopedObjectFactory m_figures = FilledFigures();
};

TEST_P(HatchFillFile, TheFillSurvivesSaveAndOpen) {
  const Version version = GetParam();
  TempDir folder;
  for (const char* extension : {".qnb", ".qnw"}) {
    SCOPED_TRACE(extension);
    const fs::path path = folder / (std::string("fill") + extension);
    const auto written = FilledDrawing(version);
    ASSERT_TRUE(written->SaveFile(Name(path))) << "error " << written->GetFileError();
    const KxHatchFill& before = TheFigure(*written)->Fill();

    const auto read = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(read->OpenFile(Name(path))) << "error " << read->GetFileError();
    const FilledTestFigure* figure = TheFigure(*read);
    ASSERT_NE(figure, nullptr);
    const KxHatchFill& after = const_cast<FilledTestFigure*>(figure)->Fill();
    EXPECT_EQ(after.GetFillMode(), 76);
    EXPECT_EQ(after.FillColor().ColorIndex(), 1);
    EXPECT_EQ(after.FillBkColor().ColorIndex(), 5);
    EXPECT_EQ(after.GetHatchBlock(), CString(u"ANSI"));
    EXPECT_EQ(after.GetHatchScale(), 2.0);
    // Native bodies from 3.7 carry the angle and the private pattern (a
    // .qnw below 3.6 holds the internet body, which carries neither).
    if (CarriesPattern(version)) {
      EXPECT_EQ(after.GetHatchAngle(), 0.5);
      EXPECT_EQ(after.GetFamilyCount(), 1);
      EXPECT_TRUE(std::ranges::equal(after.GetPattern(), before.GetPattern()));
    } else {
      EXPECT_EQ(after.GetHatchAngle(), 0.0);
      EXPECT_EQ(after.GetFamilyCount(), 0);
      EXPECT_TRUE(after.GetPattern().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, HatchFillFile,
                         ::testing::Values(Version{3, 1}, Version{3, 5}, Version{3, 6}, Version{3, 7}, Version{4, 0},
                                           Version{4, 5}, Version{4, 6}, Version{4, 7}, Version{5, 0}, Version{5, 1}),
                         [](const auto& info) {
                           std::string name = "V";
                           name += std::to_string(info.param.major * 10 + info.param.minor);
                           return name;
                         });

// Where the pattern part's family count and byte size stand in a saved
// file: right before the copy's own bytes.
std::size_t PatternSizeAt(const Bytes& file, std::span<const BYTE> copy) {
  const auto found = std::search(file.begin(), file.end(), copy.begin(), copy.end());
  if (found == file.end() || found - file.begin() < 4) return 0;
  return static_cast<std::size_t>(found - file.begin()) - 4;
}

TEST(HatchFillFileDamage, APatternClaimingMoreThanTheFileHoldsFailsWithAFileError) {
  const quarn::test::ScopedObjectFactory figures = FilledFigures();
  TempDir folder;
  const fs::path good = folder / "good.qnb";
  const auto written = FilledDrawing({5, 1});
  ASSERT_TRUE(written->SaveFile(Name(good)));
  const Bytes bytes = ReadAll(good);
  const std::size_t sizeAt = PatternSizeAt(bytes, TheFigure(*written)->Fill().GetPattern());
  ASSERT_NE(sizeAt, 0u) << "the copy's bytes are not in the saved file";

  struct Case {
    const char* what;
    std::size_t offset;
    Bytes patch;
  };
  const Case cases[] = {
      {"a size far beyond the file", sizeAt, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"a size past the file's end", sizeAt, {0xFF, 0xFF, 0x00, 0x00}},
      {"a negative size", sizeAt, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"a dash count of 65535", sizeAt + 4 + 40, {0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    Bytes damaged = bytes;
    std::copy(c.patch.begin(), c.patch.end(), damaged.begin() + static_cast<std::ptrdiff_t>(c.offset));
    const fs::path path = folder / "damaged.qnb";
    WriteAll(path, damaged);
    const auto document = KxMakeObject<CQUARNDataBase>();
    EXPECT_FALSE(document->OpenFile(Name(path))) << c.what;
    EXPECT_NE(document->GetFileError(), 0) << c.what;
  }
}

}  // namespace
