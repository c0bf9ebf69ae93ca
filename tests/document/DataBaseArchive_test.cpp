// What the archive takes from its document: the drawing's code page for
// drawing strings, the progress report and the control's palette.

#include <gtest/gtest.h>

#include <vector>

#include "core/archive/ArchiveValues.h"
#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

constexpr WORD kCyrillic = 29;  // Windows code page 1251

// A document with a control: it records the progress it is given and hands
// out the control's palette.
class ControlledDocument : public CQUARNDataBase {
 public:
  bool HasControl() const override { return true; }
  void SetProgress(double fraction) override { progress.push_back(fraction); }
  KxPalette* GetControlPalette() const override { return palette.get(); }

  std::vector<double> progress;
  KxPaletteRef palette;
};

KxPaletteRef OnlyEntry(int index, COLORREF rgb) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  auto* entries = static_cast<CKxDefaultPalette*>(palette.get());
  for (int i = 0; i < kKxPaletteSize; ++i) entries->SetEntry(i, 0);
  entries->SetEntry(index, rgb);
  return palette;
}

TEST(DocumentStrings, CodePageIdsMapToWindowsCodePages) {
  auto document = KxMakeObject<CQUARNDataBase>();
  for (const auto& [id, codePage] :
       std::vector<std::pair<WORD, UINT>>{{0, 0}, {1, 0}, {29, 1251}, {44, 1258}, {99, 1258}}) {
    KxDocumentCodePage::Of(*document).SetId(id);
    EXPECT_EQ(codePage, document->GetWindowsCodePage()) << id;
  }
}

TEST(DocumentStrings, DrawingStringsTravelInTheDrawingsCodePage) {
  auto document = KxMakeObject<CQUARNDataBase>();
  KxDocumentCodePage::Of(*document).SetId(kCyrillic);
  const ArchiveSetup codePageStrings{5, 1, false, false, document.get()};

  // U+0416 is byte C6 in 1251, which the ANSI code page (1252) reads as U+00C6.
  const auto bytes = StoreBytes(codePageStrings, [](CKxArchive& a) { a.WriteString(u"\u0416"); });
  EXPECT_EQ("FF FE FF 01 C6 00", ToHex(bytes));

  CString text;
  LoadBytes(codePageStrings, bytes, [&](CKxArchive& a) { a.ReadString(text); });
  EXPECT_EQ(CString(u"\u0416"), text);

  // A file of wide strings is taken as it stands.
  const ArchiveSetup wide{5, 1, false, true, document.get()};
  EXPECT_EQ("FF FE FF 01 16 04", ToHex(StoreBytes(wide, [](CKxArchive& a) { a.WriteString(u"\u0416"); })));
  LoadBytes(wide, bytes, [&](CKxArchive& a) { a.ReadString(text); });
  EXPECT_EQ(CString(u"\u00C6"), text);
}

TEST(DocumentProgress, FigureRecordsReportBeforeTheyCount) {
  constexpr LONG stride = CKxArchive::kProgressStride;
  constexpr LONG expected = 2 * stride + 3;
  auto document = KxMakeObject<ControlledDocument>();
  document->SetExpectedObjectCount(expected);
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.SetDocument(document.get());
  const auto fraction = [&](LONG counter) { return static_cast<double>(counter) / static_cast<double>(expected); };

  // The first record, then every stride-th, each before it counts.
  for (LONG i = 0; i < stride + 1; ++i) archive.CountFigureRecord();
  EXPECT_EQ((std::vector<double>{0.0, fraction(stride)}), document->progress);
  EXPECT_EQ(stride + 1, archive.GetProgressCounter());

  // The last expected record reports too, though it falls between strides.
  for (LONG i = stride + 1; i < expected; ++i) archive.CountFigureRecord();
  EXPECT_EQ((std::vector<double>{0.0, fraction(stride), fraction(2 * stride), fraction(expected - 1)}),
            document->progress);
  EXPECT_EQ(expected, archive.GetProgressCounter());

  // Without an expected count nothing is reported, but records still count.
  document->SetExpectedObjectCount(0);
  for (LONG i = 0; i < stride; ++i) archive.CountFigureRecord();
  EXPECT_EQ(4u, document->progress.size());
  EXPECT_EQ(expected + stride, archive.GetProgressCounter());
}

// A total learnt after records were counted, and a document met only then,
// still end the road on the last expected record.
TEST(DocumentProgress, ALateTotalOrDocumentStillReportsTheLastRecord) {
  constexpr LONG stride = CKxArchive::kProgressStride;
  const struct {
    bool documentFirst;  // else the total is known first and the document set late
    LONG before;         // records counted before the change
    LONG expected;
  } cases[] = {
      {true, 1, 10}, {true, 5, 6}, {true, stride + 2, stride + 9}, {false, 3, 8}, {false, stride + 1, stride + 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.documentFirst << " " << c.before << " " << c.expected);
    auto document = KxMakeObject<ControlledDocument>();
    CMemFile file;
    CKxArchive archive(&file, CArchive::store);
    if (c.documentFirst) archive.SetDocument(document.get());
    if (!c.documentFirst) document->SetExpectedObjectCount(c.expected);
    for (LONG i = 0; i < c.before; ++i) archive.CountFigureRecord();
    if (c.documentFirst) {
      document->SetExpectedObjectCount(c.expected);
      archive.OnExpectedCountChanged();
    } else {
      archive.SetDocument(document.get());
    }
    document->progress.clear();
    for (LONG i = c.before; i < c.expected; ++i) archive.CountFigureRecord();
    std::vector<double> reports;
    for (LONG counter = c.before; counter < c.expected; ++counter) {
      if (counter % stride == 0 || counter + 1 == c.expected) {
        reports.push_back(static_cast<double>(counter) / static_cast<double>(c.expected));
      }
    }
    EXPECT_EQ(reports, document->progress);
    EXPECT_EQ(c.expected, archive.GetProgressCounter());
  }
}

TEST(DocumentProgress, ADocumentWithoutControlHearsNothing) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->SetExpectedObjectCount(4);
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.SetDocument(document.get());
  archive.CountFigureRecord();
  EXPECT_EQ(1, archive.GetProgressCounter());
}

class DocumentColorIndex : public testing::Test {
 protected:
  void TearDown() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
};

TEST_F(DocumentColorIndex, TheControlsPaletteThenTheColoursOwnDecide) {
  auto document = KxMakeObject<ControlledDocument>();
  document->palette = OnlyEntry(77, 0x0000FF);
  const ArchiveSetup setup{4, 6, false, true, document.get()};

  kxCmEntityColor red(255, 0, 0);
  EXPECT_EQ("4D 00", ToHex(StoreBytes(setup, [&](CKxArchive& a) { WriteColorToArchive(red, a); })));
  const KxPaletteRef own = OnlyEntry(200, 0x0000FF);
  red.SetPalette(own.get());
  EXPECT_EQ("C8 00", ToHex(StoreBytes(setup, [&](CKxArchive& a) { WriteColorToArchive(red, a); })));
}

}  // namespace
