// The preview saved files carry: 150 x 112 pixels of the drawn layout's
// view, rendered through the document's bitmap road, unless the control's
// action flags leave it out of the container (the old bodies ask no flags).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PackedDib.h"
#include "document/pictures/PreviewDib.h"
#include "document/project/ProjectFile.h"
#include "document/roads/FileRoads.h"
#include "document/selection/SelectionSet.h"
#include "document/selection/SelectionSetList.h"
#include "document/tables/DrawingTables.h"
#include "entities/line/Line.h"
#include "platform/gdi/Gdi.h"
#include "platform/mfc/File.h"
#include "tests/support/TempDir.h"

namespace {

constexpr DWORD kNoSavePreview = 1u << 22;

// A 24-bit packed DIB of width x height pixels, all 0x5A.
std::vector<BYTE> PackedDib(LONG width, LONG height) {
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<BYTE> dib(40 + rowBytes * static_cast<std::size_t>(height), 0x5A);
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<std::size_t>(height));
  std::memcpy(dib.data(), &header, sizeof header);
  return dib;
}

std::vector<BYTE> BytesOf(const KxGlobalBlock& block) {
  const KxGlobalBytes bytes(block.Get());
  return {bytes.Bytes().begin(), bytes.Bytes().end()};
}

// The preview block of a file that starts with a version, a tag and the
// preview (the header form, the bare native body, the project file).
KxGlobalBlock PreviewOf(const CString& path) {
  CFile file;
  EXPECT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyNone));
  CKxArchive archive(&file, CArchive::load, 4096);
  LONG major = 0, minor = 0;
  CString tag;
  archive >> major >> minor >> tag;
  KxGlobalBlock preview(ReadPreviewDib(archive));
  archive.Abort();
  return preview;
}

class SavePreview : public ::testing::Test {
 protected:
  SavePreview() {
    KxRegisterModuleClasses();
    document.NewDocument(true, false, false);
    // A line along the view's middle row, from its left edge to its centre.
    CKxLayOut& model = KxDrawingTables::Of(document).GetModelLayout();
    model.SetViewCenterValue({100, 50, 0});
    model.SetViewSizeValue(112);
    document.GetModelEntities().Add(new CKxLine({0, 50, 0}, {100, 50, 0}));
  }
  CString PathOf(const std::string& name) const { return CString((dir / name).u16string().c_str()); }

  quarn::test::TempDir dir;
  KxHeadlessControl control;
  CQUARNDataBase& document = control.GetDocument();
};

TEST_F(SavePreview, SavedFilesCarryTheViewAt150By112) {
  const struct {
    const char* name;
    LONG major, minor;
    DWORD flags;
    bool preview;
  } cases[] = {
      {"d51.qnb", 5, 1, 0, true},
      {"d51.qnw", 5, 1, 0, true},
      {"d44.qnb", 4, 4, 0, true},
      {"d36.qnb", 3, 6, 0, true},
      {"off51.qnb", 5, 1, kNoSavePreview, false},
      {"off51.qnw", 5, 1, kNoSavePreview, false},
      // The bodies that were whole files ask no flags.
      {"old35.qnb", 3, 5, 0, true},
      {"old35off.qnb", 3, 5, kNoSavePreview, true},
  };
  const COLORREF background = control.GetColorTable().GetColor(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    control.SetActionValidates(KxHeadlessControl::kInitialActionValidates | c.flags);
    document.SetNativeVersion(c.major, c.minor);
    ASSERT_EQ(document.SaveFile(PathOf(c.name)), TRUE);
    const KxGlobalBlock preview = PreviewOf(PathOf(c.name));
    ASSERT_EQ(static_cast<bool>(preview), c.preview);
    if (!preview) continue;
    const KxGlobalBytes bytes(preview.Get());
    const auto layout = KxCheckPackedDib(bytes.Bytes());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 150);
    EXPECT_EQ(layout->height, 112);
    EXPECT_EQ(layout->bitCount, 24);
    // One unit a pixel: the line lies on row 56 from the top (row 55 from
    // the bottom of the stored rows), from the left edge to about x 75.
    const auto pixel = [&](LONG x, LONG rowFromBottom) {
      const BYTE* p = bytes.Bytes().data() + layout->PixelOffset() + layout->rowBytes * rowFromBottom + 3 * x;
      return RGB(p[2], p[1], p[0]);
    };
    EXPECT_NE(pixel(10, 55), background);
    EXPECT_NE(pixel(70, 55), background);
    EXPECT_EQ(pixel(80, 55), background);
    EXPECT_EQ(pixel(10, 20), background);
    // The last stored column is the view's own, not the bitmap road's padding.
    EXPECT_EQ(pixel(149, 20), background);
  }
  // And the files read back.
  for (const char* name : {"d51.qnb", "d51.qnw", "old35.qnb"}) {
    SCOPED_TRACE(name);
    KxHeadlessControl reader;
    ASSERT_EQ(reader.GetDocument().OpenFile(PathOf(name)), TRUE);
    EXPECT_EQ(reader.GetDocument().GetModelEntities().GetCount(), 1);
  }
}

TEST_F(SavePreview, TheProjectFileCarriesItAsTheContainerDoes) {
  for (const DWORD flags : {DWORD{0}, kNoSavePreview}) {
    SCOPED_TRACE(flags);
    control.SetActionValidates(KxHeadlessControl::kInitialActionValidates | flags);
    const CString path = PathOf(flags ? "off.qnj" : "on.qnj");
    ASSERT_NE(SaveProjectFile(document, path), 0) << document.GetFileError();
    EXPECT_EQ(static_cast<bool>(PreviewOf(path)), flags == 0);
  }
}

// A preview the document holds is what its saves write, in place of the
// view's; action flag 22 still leaves it out of the container; a new drawing
// holds none.
TEST_F(SavePreview, APreviewTheDocumentHoldsIsWrittenAsItIs) {
  const std::vector<BYTE> held = PackedDib(3, 2);
  KxFileRoads::Of(document).SetPreview(KxGlobalBlock::CopyOf(held));
  const struct {
    const char* name;
    LONG major, minor;
    DWORD flags;
    bool preview;
  } cases[] = {
      {"held51.qnb", 5, 1, 0, true},
      {"held35.qnb", 3, 5, kNoSavePreview, true},
      {"held51off.qnb", 5, 1, kNoSavePreview, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    control.SetActionValidates(KxHeadlessControl::kInitialActionValidates | c.flags);
    document.SetNativeVersion(c.major, c.minor);
    ASSERT_EQ(document.SaveFile(PathOf(c.name)), TRUE);
    const KxGlobalBlock preview = PreviewOf(PathOf(c.name));
    ASSERT_EQ(static_cast<bool>(preview), c.preview);
    if (preview) {
      EXPECT_EQ(BytesOf(preview), held);
    }
  }
  document.NewDocument(true, false, false);
  EXPECT_EQ(KxFileRoads::Of(document).GetPreview(), nullptr);
}

// A selection saved as a drawing of its own previews the selection, fitted
// into the picture, not the view: the line lies across the middle row.
TEST_F(SavePreview, ASavedSelectionPreviewsItsMembers) {
  KxDrawingTables::Of(document).GetModelLayout().SetViewCenterValue({5000, 5000, 0});
  CKxSelectionSet* set = document.GetSelections().AddSet(u"PART");
  ASSERT_NE(set, nullptr);
  set->AddItem(document.GetModelEntities().GetHead(), true);
  ASSERT_NE(document.SelectionToFile(set, {0, 0, 0}, PathOf("part.qnb")), 0);
  const KxGlobalBlock preview = PreviewOf(PathOf("part.qnb"));
  ASSERT_TRUE(preview);
  const KxGlobalBytes bytes(preview.Get());
  const auto layout = KxCheckPackedDib(bytes.Bytes());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->width, 150);
  EXPECT_EQ(layout->height, 112);
  const COLORREF background = control.GetColorTable().GetColor(0);
  // One ink pixel in each column from near the left edge to near the right.
  for (const std::size_t column : {3u, 75u, 146u}) {
    std::size_t ink = 0;
    for (std::size_t row = 0; row < 112; ++row) {
      const BYTE* p = bytes.Bytes().data() + layout->PixelOffset() + layout->rowBytes * row + 3 * column;
      ink += RGB(p[2], p[1], p[0]) != background;
    }
    EXPECT_EQ(ink, 1u) << column;
  }
}

// A view that shows nothing measurable is saved without a preview.
TEST_F(SavePreview, AViewOfNoHeightHasNoPreview) {
  KxDrawingTables::Of(document).GetModelLayout().SetViewSizeValue(0.0);
  ASSERT_EQ(document.SaveFile(PathOf("flat.qnb")), TRUE);
  EXPECT_FALSE(PreviewOf(PathOf("flat.qnb")));
}

}  // namespace
