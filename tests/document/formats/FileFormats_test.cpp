// The format registry: the document's own kinds, and a kind a later layer
// registers, which the open and save roads, the dialogs and the version rules
// then serve without another change.

#include "document/formats/FileFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/formats/DialogFilters.h"
#include "document/formats/SaveVersions.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Checks one shared table of file kinds from two sides: what it holds, and what its users do with
// an entry added or replaced at run time. Lookups go by an exact key, or by a path whose tail is
// turned into one. The fixture adds a made-up kind with recording callbacks, then opens, saves,
// builds dialog filters and works out versions through it. Tests that register write to the table
// the others read, so they put it back: the fixture by assigning a saved copy, the last test by
// registering the old entry again.
TEST(FileFormats, TheDocumentsOwnKinds) {
  const struct {
    const char16_t* key;
    KxFileForm form;
    KxOpenListing listing;
    KxFormatConverter converter;
    KxVersionRule rule;
    size_t saveChoices;
    // Rows that leave out both flags expect a reader and a writer; only the two metafile rows turn
    // them off.
    bool reads = true;
    bool writes = true;
  } cases[] = {
      {u".QNB", KxFileForm::kPlain, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kNative, 9},
      {u".QNW", KxFileForm::kCompressed, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kNative, 9},
      {u".QNJ", KxFileForm::kProject, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kNewestNative,
       1},
      {u".XML", KxFileForm::kExport, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kNone, 1},
      {u".DXF", KxFileForm::kExport, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kCadRelease, 2},
      {u".DWG", KxFileForm::kExport, KxOpenListing::kDrawing, KxFormatConverter::kDwg, KxVersionRule::kCadRelease, 4},
      {u".DGN", KxFileForm::kExport, KxOpenListing::kDrawing, KxFormatConverter::kDgn, KxVersionRule::kDgn, 1},
      {u".EMF", KxFileForm::kExport, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kNone, 1, false,
       false},
      {u".WMF", KxFileForm::kExport, KxOpenListing::kDrawing, KxFormatConverter::kNone, KxVersionRule::kNone, 1, false,
       false},
      {u".BMP", KxFileForm::kExport, KxOpenListing::kPicture, KxFormatConverter::kNone, KxVersionRule::kNone, 1, true,
       true},
      {u".GIF", KxFileForm::kExport, KxOpenListing::kPicture, KxFormatConverter::kNone, KxVersionRule::kNone, 1, true,
       true},
      {u".JPG", KxFileForm::kExport, KxOpenListing::kPicture, KxFormatConverter::kNone, KxVersionRule::kNone, 1, true,
       true},
      {u".TIF", KxFileForm::kExport, KxOpenListing::kPicture, KxFormatConverter::kNone, KxVersionRule::kNone, 1, true,
       true},
      {u".TGA", KxFileForm::kExport, KxOpenListing::kPicture, KxFormatConverter::kNone, KxVersionRule::kNone, 1, true,
       true},
      {u".PNG", KxFileForm::kExport, KxOpenListing::kPicture, KxFormatConverter::kNone, KxVersionRule::kNone, 1, true,
       true},
      // Exported by their own writer, opened and saved by the host's.
      {u".SVG", KxFileForm::kExport, KxOpenListing::kNotListed, KxFormatConverter::kNone, KxVersionRule::kNone, 0},
      {u".DWF", KxFileForm::kExport, KxOpenListing::kNotListed, KxFormatConverter::kNone, KxVersionRule::kNone, 0},
  };
  // The count and the loop work together: the loop shows that each of the 17 keys is present, the
  // equal count that nothing else is. A new built-in kind therefore needs a row here.
  const KxFileFormats& formats = KxFileFormats::Get();
  // The kind the suite below registers aside.
  EXPECT_EQ(std::size(cases), std::count_if(formats.All().begin(), formats.All().end(),
                                            [](const KxFileFormat& format) { return format.key != u".ZZZ"; }));
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.key).ToUtf8());
    const KxFileFormat* format = formats.Find(c.key);
    // Fatal, because the lines below dereference the entry.
    ASSERT_NE(format, nullptr);
    // No metafile loader or writer is built; pictures are written by drawing.
    EXPECT_EQ(c.reads, static_cast<bool>(format->read));
    EXPECT_EQ(c.writes, static_cast<bool>(format->write));
    EXPECT_EQ(c.form, format->form);
    // The key is wrapped in CString so that the text is compared; two bare character pointers
    // would compare addresses.
    EXPECT_EQ(c.key == CString(u".SVG") || c.key == CString(u".DWF"), static_cast<bool>(format->exportTo));
    EXPECT_EQ(c.listing, format->openListing);
    EXPECT_EQ(c.converter, format->converter);
    EXPECT_EQ(c.rule, format->versionRule);
    EXPECT_EQ(c.saveChoices, format->saveChoices.size());
  }
}

TEST(FileFormats, KeysAreTheLastFourCharactersUpperCased) {
  const KxFileFormats& formats = KxFileFormats::Get();
  // Both lookups must return the address of the same entry, not merely equal contents.
  EXPECT_EQ(formats.Find(u".QNB"), formats.FindForPath(u"/a/plan.qnb"));
  EXPECT_EQ(formats.Find(u".QNW"), formats.FindForPath(u"PLAN.Qnw"));
  EXPECT_EQ(formats.Find(u".qnb"), nullptr);  // keys are compared exactly
  // In turn: too short for a key, empty, a tail of "JPEG" without its dot, a tail of ".BAK" where
  // only the last extension counts, and a well-formed key nobody registered.
  for (const char16_t* path : {u"qnb", u"", u"plan.jpeg", u"plan.qnb.bak", u"plan.abc"}) {
    EXPECT_EQ(formats.FindForPath(path), nullptr) << CString(path);
  }
}

// A kind a later layer brings: ".ZZZ", between the project container and XML
// in both dialogs, with native versions 4.0 to 4.6. The registry is put back
// afterwards, so later suites of the program see the module's own kinds.
class RegisteredKind : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The copy has to be taken before Register below, or the table put back at the end would still
    // hold ".ZZZ".
    formatsBefore.emplace(KxFileFormats::Get());
    KxFileFormat format;
    format.key = u".ZZZ";
    // The callbacks belong to the suite, not to one test object, so they can only record into
    // static members. Setting version 4.2 leaves a mark on the document by which a test can tell
    // that this reader ran.
    format.read = [](CQUARNDataBase& document, const CString& path, WORD checking) {
      reads.push_back(path.ToUtf8() + " " + std::to_string(checking));
      document.SetNativeVersion(4, 2);
      return 1;
    };
    format.write = [](CQUARNDataBase&, const CString& path) {
      writes.push_back(path.ToUtf8());
      return 1;
    };
    format.openListing = KxOpenListing::kDrawing;
    format.openLabel = u"Zeta Files";
    format.openPlace = 45;
    // Each choice pairs the dialog text with its piece of the code string; the filter keeps the
    // pairs in this order, so 4x6 comes before 4x0.
    format.saveChoices = {{u"ZZZ 4x6 (*.zzz)", u"? 406 "}, {u"ZZZ 4x0 (*.zzz)", u"? 400 "}};
    format.savePlace = 65;
    format.versionRule = KxVersionRule::kNative;
    // Both bounds are inclusive: 400 gives 4.0, and 407 is already refused.
    format.firstCode = 400;
    format.lastCode = 406;
    format.versionName = u"ZZZ";
    KxFileFormats::Get().Register(format);
  }
  static void TearDownTestSuite() {
    KxFileFormats::Get() = *formatsBefore;
    formatsBefore.reset();
  }

  // The record lists are static and outlive each test object, so they are emptied here; otherwise
  // one test would see the calls of the test before it.
  RegisteredKind() {
    environment.Set("QUARN_TEMP_DIR", dir.path().string());
    reads.clear();
    writes.clear();
  }
  CString Path(const char* name) const { return CString::FromUtf8((dir / name).string()); }

  // Declared first and so destroyed last: the document and the environment setting are gone before
  // the directory object is.
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  static inline std::vector<std::string> reads;
  static inline std::vector<std::string> writes;
  static inline std::optional<KxFileFormats> formatsBefore;
};

TEST_F(RegisteredKind, TheRoadsReadAndWriteItThroughItsEntry) {
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // opened.
  std::ofstream((dir / "plan.zzz").string()) << "z";
  // The 3 is handed through to the reader as its checking argument and shows up at the end of the
  // recorded string.
  EXPECT_EQ(1, document->OpenByExtension(Path("plan.zzz"), 3));
  EXPECT_EQ((std::vector<std::string>{Path("plan.zzz").ToUtf8() + " 3"}), reads);
  EXPECT_EQ(4, document->GetMajorVersion());
  EXPECT_EQ(2, document->GetMinorVersion());

  // The upper-case extension finds the same entry, while the path reaches the writer and the
  // document's file name with its case unchanged.
  EXPECT_EQ(1, document->SaveDocument(Path("copy.ZZZ")));
  EXPECT_EQ((std::vector<std::string>{Path("copy.ZZZ").ToUtf8()}), writes);
  EXPECT_EQ(Path("copy.ZZZ"), document->GetFileName());
}

TEST_F(RegisteredKind, TheDialogsOfferItAtItsPlace) {
  const CString open = KxGetOpenFilter(nullptr, KxConverterModules{});
  EXPECT_EQ(0, open.Find(u"All Drawing Files (*.qnb;*.dxf;*.qnw;*.qnj;*.zzz;*.xml;"));
  EXPECT_GT(open.Find(u"|Quarnel Project Files (*.QNJ)|*.QNJ|Zeta Files (*.ZZZ)|*.ZZZ|XML Document (*.XML)|"), 0);
  EXPECT_TRUE(KxIsValidOpenFormat(u"plan.zzz", nullptr, KxConverterModules{}));
  EXPECT_FALSE(KxIsImageFile(u"plan.zzz"));

  const CString save = KxGetSaveFilter(nullptr, KxConverterModules{});
  EXPECT_GT(save.Find(u"|QNJ (*.qnj)|*.qnj|ZZZ 4x6 (*.zzz)|*.zzz|ZZZ 4x0 (*.zzz)|*.zzz|XML (*.xml)|"), 0);
  EXPECT_GT(save.Find(u"? 400 ? 100? 406 ? 400 "), 0);                   // its codes follow the entries before it
  // The index counts from 1: 9 + 2 + 9 + 1 makes 21 entries before this kind, so 4x6 is 22 and
  // 4x0, the match for version 4.0, is 23.
  EXPECT_EQ(23, KxFilterIndexFromFileName(save, u"plan.zzz", 0, 4, 0));  // 9 QNB, 2 DXF, 9 QNW, QNJ, 4x6
}

TEST_F(RegisteredKind, SaveAsTakesItsVersionRange) {
  // Code 399 lies below the range and keeps 4.3, whereas 407 lies above it and gives no result.
  // Code 100 is outside the range too, yet selects the newest native version, 5.1.
  const KxSaveVersions current{7, 4, 3};
  EXPECT_FALSE(KxSaveAsVersions(u".ZZZ", 407, current).has_value());
  EXPECT_EQ((KxSaveVersions{7, 4, 3}), KxSaveAsVersions(u".ZZZ", 399, current));
  EXPECT_EQ((KxSaveVersions{7, 4, 0}), KxSaveAsVersions(u".ZZZ", 400, current));
  EXPECT_EQ((KxSaveVersions{7, 5, 1}), KxSaveAsVersions(u".ZZZ", 100, current));
  EXPECT_EQ(CString(u"ZZZ 4.03"), KxFileVersionText(u"plan.zzz", current));
}

// A layer that brings the real reader of a kind the document only names
// registers the kind again.
TEST(FileFormats, RegisteringAKnownKeyReplacesItsEntry) {
  KxFileFormats& formats = KxFileFormats::Get();
  // A copy, not a pointer: the entry behind the key is about to be replaced, and the old one is
  // needed to put it back.
  const KxFileFormat original = *formats.Find(u".EMF");
  const size_t count = formats.All().size();
  const CString openFilter = KxGetOpenFilter(nullptr, KxConverterModules{});
  auto document = KxMakeObject<CQUARNDataBase>();
  {
    // Registers the old entry again when the block ends, however it is left. It holds only a
    // reference, so the original must be declared outside the block.
    struct Restore {
      ~Restore() { KxFileFormats::Get().Register(entry); }
      const KxFileFormat& entry;
    } restore{original};
    // Starting from the old entry keeps its label and place, which is why the open filter can be
    // expected unchanged.
    KxFileFormat loader = original;
    loader.read = [](CQUARNDataBase&, const CString&, WORD) { return 1; };
    formats.Register(loader);
    EXPECT_EQ(count, formats.All().size());
    EXPECT_EQ(1, formats.Find(u".EMF")->read(*document, u"shapes.emf", 0));
    EXPECT_EQ(openFilter, KxGetOpenFilter(nullptr, KxConverterModules{}));  // listed where it was
  }
  // Checked after the block, so it also proves that the old entry, which has no reader, is back.
  EXPECT_FALSE(formats.Find(u".EMF")->read);
}

}  // namespace
