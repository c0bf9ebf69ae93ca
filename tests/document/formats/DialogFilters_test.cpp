// The drawing dialogs' filters and file-kind tests, made from the format
// registry, and the host's say in them.

#include "document/formats/DialogFilters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const KxConverterModules kNoConverters{};
// The first flag stands for the DWG converter, the second for DGN.
const KxConverterModules kBothConverters{true, true};

// A control that records what the helpers ask of it and answers as set up.
class FakeHost : public KxFileDialogHost {
 public:
  // Forgets what an earlier event left behind. That is why a handler's answer waits in
  // handlerSetsResult and is copied over during the event: a result set beforehand would be wiped
  // here.
  void ClearResultValues() override {
    calls.push_back("clear");
    resultValue0.reset();
    resultValue1.reset();
  }
  BOOL CanFireEvents() override { return canFire; }
  void TraceEvent(LONG code, const CString& className, const CString& eventName) override {
    calls.push_back("trace " + std::to_string(code) + " " + className.ToUtf8() + " " + eventName.ToUtf8());
  }
  void LockControl(BOOL lock) override { calls.push_back(lock ? "lock" : "unlock"); }
  void FireFileFilterEvent(DISPID id, BSTR* filter) override {
    calls.push_back("fire " + std::to_string(id));
    // Taken before the handler's changes, so a test can compare what was offered with what came
    // back.
    offered = CString(std::u16string_view(*filter, SysStringLen(*filter)));
    if (replaceArgument) {
      // The filter is passed in and out: whoever replaces a BSTR frees the old one, and the new
      // one then belongs to the caller.
      SysFreeString(*filter);
      *filter = SysAllocString(replaceArgument->GetString());
    }
    if (handlerSetsResult) resultValue0 = *handlerSetsResult;
  }
  void FireIsValidOpenFormat(BSTR* extension, SHORT* accept) override {
    // Records the accept value as it came in, before the handler overwrites it, so the call log
    // also shows the starting value.
    calls.push_back("fire 5055 " + CString(*extension).ToUtf8() + " " + std::to_string(*accept));
    *accept = handlerAccepts;
    if (handlerSetsResult) resultValue1 = *handlerSetsResult;
  }
  void GetResultValue(int index, BSTR* value) override {
    // Without a result the caller's value is left untouched, which lets the helper tell "nothing
    // set" from an answer.
    if (index == 0 && resultValue0) *value = SysAllocString(resultValue0->GetString());
  }
  void GetResultString(int index, SHORT* value) override {
    // The open-format question uses result 1, the filters use result 0. The text is turned into a
    // number, so "0" means refused.
    if (index == 1 && resultValue1) *value = static_cast<SHORT>(std::stoi(resultValue1->ToUtf8()));
  }

  BOOL canFire = TRUE;
  std::optional<CString> replaceArgument;
  std::optional<CString> handlerSetsResult;
  SHORT handlerAccepts = 0;
  std::optional<CString> resultValue0;
  std::optional<CString> resultValue1;
  CString offered;
  std::vector<std::string> calls;
};

TEST(DialogFilters, OpenFilterListsConverterKindsOnlyWhileLoaded) {
  EXPECT_EQ(CString(u"All Drawing Files (*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;)"
                    u"|*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;"
                    u"|Quarnel Files (*.QNB)|*.QNB|Quarnel Files (*.DXF)|*.DXF|QuarnelI Files (*.QNW)|*.QNW"
                    u"|Quarnel Project Files (*.QNJ)|*.QNJ|XML Document (*.XML)|*.XML"
                    u"|EMF Files (*.EMF)|*.EMF|WMF Files (*.WMF)|*.WMF"
                    u"|Images(*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png)|*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png"
                    u"|All Files(*.*)|*.*||"),
            KxGetOpenFilter(nullptr, kNoConverters));
  const CString both = KxGetOpenFilter(nullptr, kBothConverters);
  // A position of 0 means that the filter begins with this text. Each loaded converter adds its
  // pattern to the joint entry, in both the label and the pattern part.
  EXPECT_EQ(0, both.Find(u"All Drawing Files (*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;*.dwg;*.dgn;)"
                         u"|*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;*.dwg;*.dgn;|"));
  EXPECT_GT(both.Find(u"|WMF Files (*.WMF)|*.WMF|Dwg Files (*.DWG)|*.DWG|Dgn Files (*.DGN)|*.DGN|Images("), 0);
  // With DGN alone, its pattern must follow *.wmf directly, with no trace of DWG between them.
  const CString dgnOnly = KxGetOpenFilter(nullptr, KxConverterModules{false, true});
  EXPECT_LT(dgnOnly.Find(u"DWG"), 0);
  EXPECT_GT(dgnOnly.Find(u"*.wmf;*.dgn;)"), 0);
}

TEST(DialogFilters, SaveFilterCarriesOneVersionCodePerEntryAfterItsEnd) {
  const CString filter = KxGetSaveFilter(nullptr, kNoConverters);
  EXPECT_EQ(0, filter.Find(u"QNB 5x1 (*.qnb)|*.qnb|QNB 5x0 (*.qnb)|*.qnb|QNB 4x6 (*.qnb)|*.qnb|"));
  EXPECT_GT(filter.Find(u"QNB 4x0 (*.qnb)|*.qnb|DXF 2000 (*.dxf)|*.dxf|DXF 12 (*.dxf)|*.dxf|QNW 5x1 (*.qnw)"), 0);
  // The double bar ends the filter proper; the version codes follow it.
  EXPECT_GT(filter.Find(u"|PNG (*.png)|*.png|TGA (*.tga)|*.tga||? 501 "), 0);
  // With ReverseFind giving the last index, nothing can follow the final zero, not even a blank.
  EXPECT_EQ(filter.GetLength() - 1, filter.ReverseFind(u'0'));  // the code text is last
  // After the DXF codes 7 and 4 the next code is already 501 of the QNW entries. Had the converter
  // codes stayed, the codes would no longer line up with the entries.
  EXPECT_GT(filter.Find(u"? 7 ? 4 ?501 ? 500"), 0);             // no converter codes without converters
  const CString both = KxGetSaveFilter(nullptr, kBothConverters);
  EXPECT_GT(both.Find(u"||? 501 ? 500 ? 406 ? 405 ? 404 ? 403 ? 402 ? 401 ? 400 ? 7 ? 4 ? 8 ? 7 ? 6 ? 5 ? 8 ?501 "
                      u"? 500 ? 406 ? 405 ? 404 ? 403 ? 402 ? 401 ? 400 ? 100"),
            0);
  EXPECT_GT(both.Find(u"DXF 12 (*.dxf)|*.dxf|AutoCAD Drawings R2004(*.dwg)|*.dwg|AutoCAD Drawings R2000(*.dwg)"
                      u"|*.dwg|AutoCAD Drawings R14(*.dwg)|*.dwg|AutoCAD Drawings R13(*.dwg)|*.dwg|"
                      u"DGN Drawings R8(*.dgn)|*.dgn|QNW 5x1"),
            0);
}

// The whole texts, as hosts have always been handed them.
TEST(DialogFilters, TheWholeTextsWithEveryConverter) {
  EXPECT_EQ(CString(u"All Drawing Files (*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;*.dwg;*.dgn;)"
                    u"|*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;*.dwg;*.dgn;"
                    u"|Quarnel Files (*.QNB)|*.QNB|Quarnel Files (*.DXF)|*.DXF|QuarnelI Files (*.QNW)|*.QNW"
                    u"|Quarnel Project Files (*.QNJ)|*.QNJ|XML Document (*.XML)|*.XML"
                    u"|EMF Files (*.EMF)|*.EMF|WMF Files (*.WMF)|*.WMF|Dwg Files (*.DWG)|*.DWG|Dgn Files (*.DGN)|*.DGN"
                    u"|Images(*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png)|*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png"
                    u"|All Files(*.*)|*.*||"),
            KxGetOpenFilter(nullptr, kBothConverters));
  // There are 35 entries but 26 codes: the codes run in entry order from the first QNB entry to
  // the QNJ one, whose code is 100. The entries from XML on have none. Codes repeat between kinds,
  // such as 7 for both DXF 2000 and DWG R2000, so a code alone does not identify an entry.
  EXPECT_EQ(CString(u"QNB 5x1 (*.qnb)|*.qnb|QNB 5x0 (*.qnb)|*.qnb|QNB 4x6 (*.qnb)|*.qnb|QNB 4x5 (*.qnb)|*.qnb|"
                    u"QNB 4x4 (*.qnb)|*.qnb|QNB 4x3 (*.qnb)|*.qnb|QNB 4x2 (*.qnb)|*.qnb|QNB 4x1 (*.qnb)|*.qnb|"
                    u"QNB 4x0 (*.qnb)|*.qnb|DXF 2000 (*.dxf)|*.dxf|DXF 12 (*.dxf)|*.dxf|"
                    u"AutoCAD Drawings R2004(*.dwg)|*.dwg|AutoCAD Drawings R2000(*.dwg)|*.dwg|"
                    u"AutoCAD Drawings R14(*.dwg)|*.dwg|AutoCAD Drawings R13(*.dwg)|*.dwg|DGN Drawings R8(*.dgn)|*.dgn|"
                    u"QNW 5x1 (*.qnw)|*.qnw|QNW 5x0 (*.qnw)|*.qnw|QNW 4x6 (*.qnw)|*.qnw|QNW 4x5 (*.qnw)|*.qnw|"
                    u"QNW 4x4 (*.qnw)|*.qnw|QNW 4x3 (*.qnw)|*.qnw|QNW 4x2 (*.qnw)|*.qnw|QNW 4x1 (*.qnw)|*.qnw|"
                    u"QNW 4x0 (*.qnw)|*.qnw|QNJ (*.qnj)|*.qnj|XML (*.xml)|*.xml|WMF (*.wmf)|*.wmf|EMF (*.emf)|*.emf|"
                    u"BMP (*.bmp)|*.bmp|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg|TIF (*.tif)|*.tif|PNG (*.png)|*.png|"
                    u"TGA (*.tga)|*.tga||"
                    u"? 501 ? 500 ? 406 ? 405 ? 404 ? 403 ? 402 ? 401 ? 400 ? 7 ? 4 ? 8 ? 7 ? 6 ? 5 ? 8 "
                    u"?501 ? 500 ? 406 ? 405 ? 404 ? 403 ? 402 ? 401 ? 400 ? 100"),
            KxGetSaveFilter(nullptr, kBothConverters));
}

TEST(DialogFilters, HostIsAskedUnderTheLockAndMayReplaceTheFilter) {
  FakeHost host;
  host.replaceArgument = CString(u"Mine|*.my||");
  EXPECT_EQ(CString(u"Mine|*.my||"), KxGetSaveFilter(&host, kNoConverters));
  // The host is offered the same text that is returned when there is no host, version codes
  // included.
  EXPECT_EQ(KxGetSaveFilter(nullptr, kNoConverters), host.offered);
  // The order counts: old results are cleared before the event, and the lock is held exactly
  // around the firing, so it is released again once the handler returns.
  EXPECT_EQ((std::vector<std::string>{"clear", "trace 111111 CQUARN4Ctrl FireGetSaveFileFilterFormat", "lock",
                                      "fire 5058", "unlock"}),
            host.calls);

  FakeHost open;
  KxGetOpenFilter(&open, kNoConverters);
  EXPECT_EQ((std::vector<std::string>{"clear", "trace 111111 CQUARN4Ctrl FireGetOpenFileFilterFormat", "lock",
                                      "fire 5054", "unlock"}),
            open.calls);
}

// The handler does both here: it replaces the argument and sets a result. The result has to win,
// whatever the argument holds.
TEST(DialogFilters, AResultValueWinsOverTheEventArgument) {
  FakeHost host;
  host.replaceArgument = CString(u"Argument||");
  host.handlerSetsResult = CString(u"Result||");
  EXPECT_EQ(CString(u"Result||"), KxGetOpenFilter(&host, kNoConverters));
}

TEST(DialogFilters, AControlThatCannotFireKeepsTheFilter) {
  FakeHost host;
  host.canFire = FALSE;
  EXPECT_EQ(KxGetOpenFilter(nullptr, kNoConverters), KxGetOpenFilter(&host, kNoConverters));
  // Clearing comes before the question whether events can fire; tracing, locking and firing do not
  // happen.
  EXPECT_EQ(std::vector<std::string>{"clear"}, host.calls);
}

// The exportCode picks the DXF, DWG or DGN version, while major and minor pick the QNB or QNW one.
// The index counts from 1, as Windows file dialogs do. The name becomes part of the test's name,
// so it has to be unique and made of letters and digits.
struct IndexCase {
  const char* name;
  const char16_t* fileName;
  int exportCode;
  int major;
  int minor;
  KxConverterModules converters;
  int index;
};

class FilterIndexCases : public testing::TestWithParam<IndexCase> {};

TEST_P(FilterIndexCases, PreselectsTheMatchingEntry) {
  const IndexCase& c = GetParam();
  // The filter is built with the case's own converters, since the index is found in the text
  // itself and shifts with the entries present.
  const CString filter = KxGetSaveFilter(nullptr, c.converters);
  EXPECT_EQ(c.index, KxFilterIndexFromFileName(filter, c.fileName, c.exportCode, c.major, c.minor));
}

// For Qnw46 the version 4, 6 becomes the code 406. Nine QNB, two DXF, four DWG and one DGN entry
// come first, so QNW 4x6, third of its kind, is 16 + 3 = 19. Without converters five entries fall
// away and it is 14; with DWG alone, QNW 4x0 is 15 + 9 = 24. A known extension with an unknown
// version falls back to the first entry of that extension, an unknown kind to 1. The name ".qnb"
// gives 1 and not 3, because nothing stands before the extension.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterIndexCases,
    testing::Values(IndexCase{"Native46", u"a.qnb", 0, 4, 6, kBothConverters, 3},
                    IndexCase{"Native51", u"plan.QNB", 0, 5, 1, kBothConverters, 1},
                    IndexCase{"Native40", u"plan.qnb", 0, 4, 0, kNoConverters, 9},
                    IndexCase{"UnknownVersionByExtension", u"plan.qnb", 0, 3, 1, kBothConverters, 1},
                    IndexCase{"Dxf12", u"plan.dxf", 4, 0, 0, kBothConverters, 11},
                    IndexCase{"Dxf2000", u"plan.dxf", 7, 0, 0, kNoConverters, 10},
                    IndexCase{"DwgR14", u"plan.dwg", 6, 0, 0, kBothConverters, 14},
                    IndexCase{"Dgn", u"plan.dgn", 8, 0, 0, kBothConverters, 16},
                    IndexCase{"Qnw46", u"plan.qnw", 0, 4, 6, kBothConverters, 19},
                    // Without the converters their codes go too, so the internet
                    // entries still find their own version.
                    IndexCase{"Qnw46NoConverters", u"plan.qnw", 0, 4, 6, kNoConverters, 14},
                    IndexCase{"Qnw51NoConverters", u"plan.qnw", 0, 5, 1, kNoConverters, 12},
                    IndexCase{"Qnw40DwgOnly", u"plan.qnw", 0, 4, 0, KxConverterModules{true, false}, 24},
                    IndexCase{"Project", u"plan.qnj", 0, 5, 1, kBothConverters, 26},
                    IndexCase{"Image", u"plan.png", 0, 5, 1, kNoConverters, 29},
                    IndexCase{"UnknownKind", u"plan.abc", 0, 5, 1, kBothConverters, 1},
                    IndexCase{"TooShort", u".qnb", 0, 4, 6, kBothConverters, 1},
                    IndexCase{"Empty", u"", 0, 4, 6, kBothConverters, 1}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(DialogFilters, FilterIndexOfAFilterWithoutCodesMatchesByExtension) {
  // No codes follow the double bar, so version 4, 6 cannot be matched and the extension decides:
  // *.qnb is the second pair. An empty filter still gives 1.
  EXPECT_EQ(2, KxFilterIndexFromFileName(u"A (*.abc)|*.abc|B (*.qnb)|*.qnb||", u"x.qnb", 0, 4, 6));
  EXPECT_EQ(1, KxFilterIndexFromFileName(u"", u"x.qnb", 0, 4, 6));
}

struct OpenFormatCase {
  const char16_t* name;
  KxConverterModules converters;
  bool valid;
};

// Case does not matter, but the dot does: "qnb" alone is refused, and "x.jpeg" is not taken for a
// JPG. DWG and DGN each depend on their own converter. With no host to ask, an unknown extension
// is refused.
TEST(DialogFilters, KnownOpenFormatsNeedNoHost) {
  for (const OpenFormatCase& c :
       {OpenFormatCase{u"a.qnb", kNoConverters, true}, OpenFormatCase{u"A.DXF", kNoConverters, true},
        OpenFormatCase{u"x.Png", kNoConverters, true}, OpenFormatCase{u"x.dwg", kNoConverters, false},
        OpenFormatCase{u"x.dwg", kBothConverters, true},
        OpenFormatCase{u"x.dgn", KxConverterModules{true, false}, false},
        OpenFormatCase{u"x.dgn", kBothConverters, true}, OpenFormatCase{u"x.abc", kBothConverters, false},
        OpenFormatCase{u"qnb", kNoConverters, false}, OpenFormatCase{u"x.jpeg", kNoConverters, false}}) {
    EXPECT_EQ(c.valid, KxIsValidOpenFormat(c.name, nullptr, c.converters) != FALSE) << CString(c.name);
  }
}

TEST(DialogFilters, TheHostDecidesUnknownOpenFormats) {
  FakeHost host;
  host.handlerAccepts = 1;
  EXPECT_TRUE(KxIsValidOpenFormat(u"drawing.abc", &host, kNoConverters));
  // The host gets the extension with its dot, and accept starts at 0, so a handler that does
  // nothing refuses the file.
  EXPECT_EQ((std::vector<std::string>{"clear", "trace 111111 CQUARN4Ctrl FireIsvalidOpenFormat", "lock",
                                      "fire 5055 .abc 0", "unlock"}),
            host.calls);

  // The argument says yes and the result says "0"; as with the filters, the result wins.
  FakeHost byResult;
  byResult.handlerAccepts = 1;
  byResult.handlerSetsResult = CString(u"0");
  EXPECT_FALSE(KxIsValidOpenFormat(u"drawing.abc", &byResult, kNoConverters));

  FakeHost silent;
  EXPECT_FALSE(KxIsValidOpenFormat(u"drawing.abc", &silent, kNoConverters));

  FakeHost known;
  EXPECT_TRUE(KxIsValidOpenFormat(u"drawing.qnw", &known, kNoConverters));
  // For a known extension the host is not touched at all; not even its results are cleared.
  EXPECT_TRUE(known.calls.empty());
}

TEST(DialogFilters, ImageFilesByTheirLastFourCharacters) {
  for (const char16_t* name : {u"a.bmp", u"A.GIF", u"x.jpg", u"x.tif", u"x.tga", u"x.png"}) {
    EXPECT_TRUE(KxIsImageFile(name)) << CString(name);
  }
  // The last four characters of "photo.jpeg" are "jpeg" and those of "x.tiff" are "tiff", so
  // neither matches an extension with its dot. "png" and the empty name are shorter than four
  // characters and must be refused without reading before their start.
  for (const char16_t* name : {u"photo.jpeg", u"x.tiff", u"png", u"", u"a.qnb"}) {
    EXPECT_FALSE(KxIsImageFile(name)) << CString(name);
  }
}

}  // namespace
