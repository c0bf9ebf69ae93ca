// Damaged native files: every cut of the sample's saved forms at a 64-byte
// step and single flipped bytes at a 97-byte step open without a crash, a
// hang or a huge allocation. A cut file never opens; a failed open always
// leaves a file-error code and the document as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/EntityClasses.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

std::filesystem::path SampleDrawingPath() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "samples" /
         "sample.qnb";
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes, std::size_t length) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
}

struct Form {
  LONG major;
  LONG minor;
  const char* extension;
};

std::string FormName(const testing::TestParamInfo<Form>& info) {
  return std::string(info.param.extension + 1) + std::to_string(info.param.major) + "_" +
         std::to_string(info.param.minor);
}

class Damage : public testing::TestWithParam<Form> {
 protected:
  Damage() { env.Set("QUARN_TEMP_DIR", (temp / "tmp").string()); }

  void SetUp() override {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
    std::filesystem::create_directory(temp / "tmp");
    auto document = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(document->OpenFileGuarded(CString::FromUtf8(SampleDrawingPath().string()), 0, 0))
        << SampleDrawingPath();
    const Form& form = GetParam();
    document->SetNativeVersion(form.major, form.minor);
    saved = temp / (std::string("saved") + form.extension);
    ASSERT_TRUE(document->SaveDocument(CString::FromUtf8(saved.string())));
    bytes = ReadBytes(saved);
    ASSERT_GT(bytes.size(), 64u);
    damaged = temp / (std::string("damaged") + form.extension);
  }

  // Opens the damaged file into a document that holds a drawing already.
  // Returns whether it opened; a failure must name its file error and leave
  // the held drawing (and its name) in place.
  bool OpenDamaged(const std::string& what) {
    auto document = KxMakeObject<CQUARNDataBase>();
    document->NewDocument(true, false, false);
    document->SetFileName(u"held.qnb");
    const INT_PTR layersBefore = document->GetLayers().GetCountAll();
    const bool opened = document->OpenFileGuarded(CString::FromUtf8(damaged.string()), 0, 0) != 0;
    if (!opened) {
      EXPECT_NE(0, document->GetFileError()) << what;
      EXPECT_EQ(CString(u"held.qnb"), document->GetFileName()) << what;
      EXPECT_EQ(layersBefore, document->GetLayers().GetCountAll()) << what;
    }
    return opened;
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  std::filesystem::path saved;
  std::filesystem::path damaged;
  std::vector<unsigned char> bytes;
};

TEST_P(Damage, ACutFileNeverOpens) {
  for (std::size_t length = 0; length < bytes.size(); length += 64) {
    WriteBytes(damaged, bytes, length);
    EXPECT_FALSE(OpenDamaged("cut at " + std::to_string(length))) << "cut at " << length;
  }
}

TEST_P(Damage, AFlippedByteOpensOrFailsWithAFileError) {
  for (std::size_t offset = 0; offset < bytes.size(); offset += 97) {
    std::vector<unsigned char> flipped = bytes;
    flipped[offset] ^= 0xFF;
    WriteBytes(damaged, flipped, flipped.size());
    OpenDamaged("byte flipped at " + std::to_string(offset));
  }
}

INSTANTIATE_TEST_SUITE_P(SavedForms, Damage,
                         testing::Values(Form{5, 1, ".qnb"}, Form{5, 1, ".qnw"}, Form{4, 6, ".qnb"}, Form{4, 2, ".qnw"},
                                         Form{3, 6, ".qnb"}, Form{3, 5, ".qnb"}, Form{3, 5, ".qnw"},
                                         Form{5, 1, ".qnj"}),
                         FormName);

}  // namespace
