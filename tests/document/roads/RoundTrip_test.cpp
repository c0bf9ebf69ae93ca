// The file roads end to end: the sample drawing saved in every native
// version, plain and compressed, and as a project container, reopens with the
// same tables and entities; a second save of the reopened drawing gives the
// same bytes as the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/lights/Light.h"
#include "document/tables/NamedTableEntry.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// The committed sample drawing (samples/sample.qnb, written by `quarn sample`).
std::filesystem::path SampleDrawingPath() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "samples" /
         "sample.qnb";
}

class RegisterClasses : public testing::Environment {
 public:
  void SetUp() override {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
  }
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DescribeList(std::ostringstream& out, const char* title, const CKxObList& list) {
  out << title << ':';
  POSITION position = list.GetHeadPosition();
  while (position) {
    const CKxObject* entry = list.GetNext(position);
    if (entry) out << ' ' << KxTableEntryName(entry).ToUtf8();
  }
  out << '\n';
}

void DescribeEntities(std::ostringstream& out, const CKxObList& entities, bool handles) {
  POSITION position = entities.GetHeadPosition();
  while (position) {
    const CKxObject* entity = entities.GetNext(position);
    if (!entity) break;
    out << "  " << entity->GetRuntimeClass()->m_lpszClassName;
    if (const auto* figure = dynamic_cast<const CKxFigure*>(entity)) {
      if (handles) out << " handle " << figure->GetHandle().ToUtf8();
      out << " layer " << figure->GetLayerName().ToUtf8();
    }
    if (const auto* line = dynamic_cast<const CKxLine*>(entity)) {
      const KxPoint3d& a = line->GetStart();
      const KxPoint3d& b = line->GetEnd();
      out << " (" << a.x << ' ' << a.y << ' ' << a.z << ")-(" << b.x << ' ' << b.y << ' ' << b.z << ')';
    }
    out << '\n';
  }
}

// What a version's body carries of the sample beyond tables and the Model:
// the native body holds the picture list from 4.0 (the internet body of a
// bare .qnw always), every body the paper layouts from 3.3.
// The internet body below 3.3 keeps no entity handles: they are given anew.
struct Carries {
  bool pictures = true;
  bool layouts = true;
  bool handles = true;
};

Carries CarriesOf(LONG major, LONG minor, const std::string& extension) {
  const auto atLeast = [&](LONG m, LONG n) { return major != m ? major > m : minor >= n; };
  const bool bareInternet = extension == ".qnw" && !atLeast(3, 6);
  return {bareInternet || atLeast(4, 0), atLeast(3, 3), !bareInternet || atLeast(3, 3)};
}

// Tables and entities as text, so a failed comparison shows what differs.
std::string DescribeDrawing(CQUARNDataBase& document, const Carries& carries = {}) {
  std::ostringstream out;
  out << "layers:";
  POSITION position = document.GetLayers().GetHeadPosition();
  while (position) {
    if (const auto* layer = dynamic_cast<const CKxLayer*>(document.GetLayers().GetNext(position))) {
      out << ' ' << layer->GetLayerName().ToUtf8() << '/' << layer->GetFlags();
    }
  }
  out << '\n';
  DescribeList(out, "text styles", document.GetTextStyles());
  DescribeList(out, "dimension styles", document.GetDimStyles());
  DescribeList(out, "blocks", document.GetBlocks());
  out << "line types " << KxDrawingTables::Of(document).GetLineTypes().GetCount() << ", hatch patterns "
      << KxDrawingTables::Of(document).GetHatchPatterns().GetCount() << '\n';
  out << "lights:";
  for (int i = 0; i < CKxLights::Of(document).GetCount(); ++i)
    out << ' ' << CKxLights::Of(document).GetItem(i)->GetName().ToUtf8();
  out << "\npictures:";
  for (int i = 0; carries.pictures && i < KxDocumentPictures::Of(document).GetList().GetCount(); ++i) {
    out << ' ' << KxDocumentPictures::Of(document).GetList().GetAt(i).name.ToUtf8();
  }
  out << "\nlayout " << KxDrawingTables::Of(document).GetModelLayout().GetName().ToUtf8() << '\n';
  DescribeEntities(out, document.GetModelEntities(), carries.handles);
  position = carries.layouts ? KxDrawingTables::Of(document).GetLayouts().GetHeadPosition() : nullptr;
  while (position) {
    if (const auto* layout =
            dynamic_cast<const CKxLayOut*>(KxDrawingTables::Of(document).GetLayouts().GetNext(position))) {
      out << "layout " << layout->GetName().ToUtf8() << '\n';
      DescribeEntities(out, layout->GetEntities(), carries.handles);
    }
  }
  return out.str();
}

// The save time (the file-properties block's second word, header form from
// 4.1) is the clock at the moment of writing: the one field two saves of the
// same drawing may differ in. Zeroed here; other forms are left as they are.
std::vector<unsigned char> WithoutSaveTime(std::vector<unsigned char> bytes, LONG major, LONG minor) {
  if (major < 4 || (major == 4 && minor < 1) || bytes.size() < 12) return bytes;
  std::size_t offset = 8;
  if (bytes[offset] == 0xFF) {
    offset += 4 + 2 * static_cast<std::size_t>(bytes[offset + 3]);  // 0xFF, 0xFFFE, length, UTF-16
  } else {
    offset += 1 + static_cast<std::size_t>(bytes[offset]);
  }
  if (offset + 4 > bytes.size()) return bytes;
  const std::size_t preview = bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              static_cast<std::size_t>(bytes[offset + 3]) << 24;
  offset += 4 + preview + 4 + 4;  // preview, compressed flag, creation time
  if (offset + 4 <= bytes.size()) std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), 4, 0);
  return bytes;
}

struct Target {
  LONG major;
  LONG minor;
  const char* extension;
};

std::string TargetName(const testing::TestParamInfo<Target>& info) {
  return std::string(info.param.extension + 1) + std::to_string(info.param.major) + "_" +
         std::to_string(info.param.minor);
}

std::vector<Target> AllTargets() {
  std::vector<Target> targets;
  const std::pair<LONG, LONG> versions[] = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {4, 0},
                                            {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {5, 0}, {5, 1}};
  for (const auto& [major, minor] : versions) {
    targets.push_back({major, minor, ".qnb"});
    targets.push_back({major, minor, ".qnw"});
  }
  targets.push_back({5, 1, ".qnj"});
  return targets;
}

class RoundTrip : public testing::TestWithParam<Target> {
 protected:
  RoundTrip() { env.Set("QUARN_TEMP_DIR", (temp / "tmp").string()); }
  void SetUp() override { std::filesystem::create_directory(temp / "tmp"); }

  static KxObjectRef<CQUARNDataBase> Open(const std::filesystem::path& path) {
    auto document = KxMakeObject<CQUARNDataBase>();
    EXPECT_TRUE(document->OpenFileGuarded(CString::FromUtf8(path.string()), 0, 0))
        << path << ": file error " << document->GetFileError();
    return document;
  }
  static void Save(CQUARNDataBase& document, const Target& target, const std::filesystem::path& path) {
    document.SetNativeVersion(target.major, target.minor);
    document.SetFileError(0);
    ASSERT_TRUE(document.SaveDocument(CString::FromUtf8(path.string())))
        << path << ": file error " << document.GetFileError();
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_P(RoundTrip, ReopensWithTheSameTablesAndEntitiesAndSavesTheSameBytesAgain) {
  const Target& target = GetParam();
  ASSERT_TRUE(std::filesystem::exists(SampleDrawingPath())) << SampleDrawingPath();
  auto original = Open(SampleDrawingPath());
  const Carries carries = CarriesOf(target.major, target.minor, target.extension);
  const std::string expected = DescribeDrawing(*original, carries);

  const auto first = temp / (std::string("first") + target.extension);
  Save(*original, target, first);
  if (HasFatalFailure()) return;
  auto reopened = Open(first);
  EXPECT_EQ(target.major, reopened->GetMajorVersion());
  EXPECT_EQ(target.minor, reopened->GetMinorVersion());
  EXPECT_EQ(expected, DescribeDrawing(*reopened, carries));

  const auto second = temp / (std::string("second") + target.extension);
  Save(*reopened, target, second);
  if (HasFatalFailure()) return;
  // A project container packs a compressed drawing with its own save time:
  // its bytes are compared through the drawing it holds.
  if (std::string(target.extension) == ".qnj") {
    EXPECT_EQ(expected, DescribeDrawing(*Open(second), carries));
    return;
  }
  EXPECT_TRUE(WithoutSaveTime(ReadBytes(first), target.major, target.minor) ==
              WithoutSaveTime(ReadBytes(second), target.major, target.minor))
      << "second save differs from the first";
}

INSTANTIATE_TEST_SUITE_P(EveryNativeForm, RoundTrip, testing::ValuesIn(AllTargets()), TargetName);

const auto* const kRegistration = testing::AddGlobalTestEnvironment(new RegisterClasses);

}  // namespace
