// What an open leaves in each figure it read: no cache record (a box or
// sample points kept for drawing), for every kind in every committed file
// but the text, which measures itself to place its alignment point after
// the read; and the same box, bit for bit, as the figure it was saved from
// when measured afterwards.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/geometry/Extents.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "tests/document/golden/EveryKindDrawing.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path GoldenFolder() { return fs::path(__FILE__).parent_path() / "files"; }

KxObjectRef<CQUARNDataBase> Open(const fs::path& path) {
  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_TRUE(document->OpenFileGuarded(CString::FromUtf8(path.string()), 0, 0))
      << path << ": file error " << document->GetFileError();
  return document;
}

// The figures of the model, of every paper layout and of every block, in
// list order.
std::vector<CKxFigure*> FiguresOf(CQUARNDataBase& document) {
  std::vector<CKxFigure*> figures;
  const auto add = [&](const CKxObList& list) {
    for (CKxFigure& figure : KxLiveMembers<CKxFigure>(list)) figures.push_back(&figure);
  };
  add(document.GetModelEntities());
  for (CKxFigure& layout : KxLiveMembers<CKxFigure>(KxDrawingTables::Of(document).GetLayouts())) {
    if (const CKxObList* entities = layout.GetEntityList()) add(*entities);
  }
  for (CKxFigure& block : KxLiveMembers<CKxFigure>(document.GetBlocks())) {
    if (const CKxObList* entities = block.GetEntityList()) add(*entities);
  }
  return figures;
}

std::vector<std::uint64_t> Bits(const C_extents& box) {
  std::vector<std::uint64_t> bits;
  for (double value : {box.minX, box.minY, box.minZ, box.maxX, box.maxY, box.maxZ}) {
    bits.push_back(std::bit_cast<std::uint64_t>(value));
  }
  bits.push_back(box.IsEmpty() ? 1 : 0);
  return bits;
}

TEST(OpenedFigures, NoFigureOfAnyCommittedFileKeepsACacheRecordOnceOpened) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(GoldenFolder())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("every-kind-", 0) != 0 || name.find(".resaved") != std::string::npos) continue;
    ++files;
    SCOPED_TRACE(name);
    auto document = Open(entry.path());
    const std::vector<CKxFigure*> figures = FiguresOf(*document);
    EXPECT_GE(figures.size(), 12u);
    for (const CKxFigure* figure : figures) {
      if (figure->GetTypeName() == CString(u"KXTEXT")) continue;
      EXPECT_FALSE(figure->KeepsCacheRecord()) << figure->GetTypeName().ToUtf8();
    }
  }
  // Every version as .qnb and .qnw, and the compressed ones from 3.6.
  EXPECT_EQ(files, 17 * 2 + 12);
}

// The boxes measured after the open are the boxes of the drawing saved:
// nothing the open leaves out of a figure is missing when it is measured.
TEST(OpenedFigures, EveryKindMeasuresAfterTheOpenAsTheDrawingThatWasSaved) {
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_TEMP_DIR", temp.path().string());
  auto source = quarn::test::EveryKindDrawing();
  std::vector<std::vector<std::uint64_t>> expected;
  std::vector<std::string> kinds;
  for (CKxFigure* figure : FiguresOf(*source)) {
    C_extents box;
    figure->GetExtents(box, TRUE);
    expected.push_back(Bits(box));
    kinds.push_back(figure->GetTypeName().ToUtf8());
  }
  for (const char* extension : {".qnb", ".qnw"}) {
    SCOPED_TRACE(extension);
    const fs::path path = temp.path() / (std::string("every-kind") + extension);
    source->SetNativeVersion(5, 1);
    ASSERT_TRUE(source->SaveDocument(CString::FromUtf8(path.string()))) << source->GetFileError();
    auto opened = Open(path);
    const std::vector<CKxFigure*> figures = FiguresOf(*opened);
    ASSERT_EQ(figures.size(), expected.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
      ASSERT_EQ(figures[i]->GetTypeName().ToUtf8(), kinds[i]);
      C_extents measured;
      figures[i]->MeasureExtents(measured);
      EXPECT_EQ(Bits(measured), expected[i]) << kinds[i] << " measured";
      C_extents kept;
      figures[i]->GetExtents(kept, TRUE);
      EXPECT_EQ(Bits(kept), expected[i]) << kinds[i] << " kept";
    }
  }
}

}  // namespace
