// A text style's font: an installed TrueType face, or a shape font found
// only where the document keeps its files, loaded on first use; and the
// font files a package takes along.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/object/ObjectRef.h"
#include "core/util/NativePath.h"
#include "document/project/DrawingPackage.h"
#include "platform/win32/Registry.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"

namespace fs = std::filesystem;

namespace {

// Writes small shape fonts into a temporary folder, makes that folder the document's support path
// and checks what a style's font names resolve to. Style() sets the names on one reused style and
// resolves them; the tests then ask for the kind of font, the file found and whether it loads.
// Further tests change names and call Update(), ask from two threads, save and reopen a drawing,
// and export a package. Files are compared as canonical paths, so different spellings of one
// location count as equal.
CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// Creates the parent folders first, since an output stream does not. The stream is a temporary
// that closes at the end of the statement, so the file is complete on return.
void WriteFile(const fs::path& path, const quarn::test::Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

quarn::test::Bytes HandFont() {
  using quarn::test::ShapeDefinition;
  return quarn::test::ShapeFileImage({quarn::test::Description(8, 2), ShapeDefinition{65, "A", {0x14, 0x10, 0}}});
}

quarn::test::Bytes HandBigFont() { return quarn::test::BigFontImage(8, 2, {{0x81, 0x84}}, {{0x8140, "w", {0x14, 0}}}); }

class TextStyleFonts : public quarn::test::DrawingTest {
 protected:
  TextStyleFonts() {
    fonts = temp.path() / "fonts";
    WriteFile(fonts / "hand.shx", HandFont());
    WriteFile(fonts / "handbig.shx", HandBigFont());
    // Has the right extension but no font inside, so the search finds it and loading fails.
    WriteFile(fonts / "broken.shx", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
    // The same font outside every folder the document searches.
    WriteFile(temp.path() / "elsewhere" / "stray.shx", HandFont());
    document->SetSupportPath(Name(fonts));
  }

  // Finds or creates the style named Probe, so repeated calls in a test return the same object.
  // Both font names are set on each call; otherwise a big font from an earlier case would carry
  // over.
  CKxTextStyle& Style(const CString& font, const CString& bigFont = CString()) {
    CKxTextStyle* style = KxAddTextStyle(document->GetTextStyles(), u"Probe");
    style->SetFontFileValue(font);
    style->SetBigFontFileValue(bigFont);
    style->ResolveFont();
    return *style;
  }

  fs::path fonts;
};

TEST_F(TextStyleFonts, ATrueTypeFaceIsFoundByItsNameInAnyCase) {
  CKxTextStyle& style = Style(u"arial");
  EXPECT_FALSE(style.IsShapeFont());
  // The stored name takes the spelling of the installed face: arial becomes Arial.
  EXPECT_EQ(CString(u"Arial"), style.GetFontFile());
  EXPECT_TRUE(style.GetResolvedFontFile().IsEmpty());
  // CreateFont loads shape fonts, so it answers false for a TrueType face even though the face
  // exists.
  EXPECT_FALSE(style.CreateFont());
}

TEST_F(TextStyleFonts, ShapeFontsAreFoundInTheSearchFoldersOnly) {
  struct Case {
    CString font;
    CString bigFont;
    // Finding and loading are separate answers: broken is found but does not load, while stray is
    // not found at all.
    bool found;
    bool bigFound;
    bool loads;
  };
  // A full path to an existing file does not help. Its folder is dropped, and stray.shx is not in
  // the support folder.
  const CString stray = Name(temp.path() / "elsewhere" / "stray.shx");
  for (const Case& c : {
           Case{u"hand", u"handbig", true, true, true},
           Case{u"HAND.SHX", CString(), true, false, true},
           // A folder stored in the drawing is dropped before the search.
           Case{u"C:\\fonts\\hand", CString(), true, false, true},
           Case{u"../../x/hand.shx", CString(), true, false, true},
           Case{stray, CString(), false, false, false},
           // A face that is not installed is searched as a shape font.
           Case{u"No Such Face", CString(), false, false, false},
           Case{u"broken", CString(), true, false, false},
       }) {
    CKxTextStyle& style = Style(c.font, c.bigFont);
    EXPECT_EQ(c.found, style.IsShapeFont()) << c.font.ToUtf8();
    if (c.found) {
      EXPECT_EQ(fs::canonical(fonts / (c.font == u"broken" ? "broken.shx" : "hand.shx")),
                fs::canonical(KxToNativePath(style.GetResolvedFontFile()).value_or(fs::path())))
          << c.font.ToUtf8();
    }
    EXPECT_EQ(c.bigFound, !style.GetResolvedBigFontFile().IsEmpty()) << c.font.ToUtf8();
    // Dropping the folder affects the search alone; the stored name stays as it was set, folder
    // included.
    EXPECT_EQ(c.font, style.GetFontFile());
    // The font loads on first use and reports whether it did.
    EXPECT_EQ(c.loads, style.CreateFont()) << c.font.ToUtf8();
    EXPECT_EQ(c.loads, style.GetShapeFont().loaded != 0);
    // A second call must repeat the first answer, whether the load succeeded or failed.
    EXPECT_EQ(c.loads, style.CreateFont());
  }
}

// With no document there are no folders to search, so even the full path of an existing shape font
// is treated as a face name. The full name then gets .TTF added after .shx.
TEST_F(TextStyleFonts, WithoutADocumentEveryStyleIsTrueType) {
  auto style = KxMakeObject<CKxTextStyle>();
  style->SetFontFileValue(Name(fonts / "hand.shx"));
  style->ResolveFont();
  EXPECT_FALSE(style->IsShapeFont());
  EXPECT_FALSE(style->CreateFont());
  EXPECT_EQ(Name(fonts / "hand.shx") + u".TTF", style->GetFontFullName());
}

TEST_F(TextStyleFonts, TheFullNameIsTheRegisteredFileOrTheStoredName) {
  // A shape font reports its stored name with nothing added, while an unknown face gets .TTF.
  EXPECT_EQ(CString(u"hand"), Style(u"hand").GetFontFullName());
  EXPECT_EQ(CString(u"Nowhere.TTF"), Style(u"Nowhere").GetFontFullName());
  const CString arial = Style(u"Arial").GetFontFullName();
  // For an installed face the name comes from its registration, so the fallback of face name plus
  // .TTF must not appear.
  EXPECT_NE(CString(u"Arial.TTF"), arial);
  EXPECT_FALSE(arial.IsEmpty());
}

TEST_F(TextStyleFonts, UpdateReloadsTheFontOfChangedNames) {
  CKxTextStyle& style = Style(u"hand");
  // Loads the font first, so that the update below has a loaded font to drop.
  ASSERT_TRUE(style.CreateFont());
  style.SetFontFileValue(u"Arial");
  style.Update();
  EXPECT_FALSE(style.IsShapeFont());
  EXPECT_EQ(0, style.GetShapeFont().loaded);
  style.SetFontFileValue(u"hand");
  style.Update();
  // Loaded without a call to CreateFont in between.
  EXPECT_EQ(1, style.GetShapeFont().loaded);
}

TEST_F(TextStyleFonts, AnUpdatedStyleHasItsShapeFontLoadedWhateverIsAskedFirst) {
  struct Case {
    const char* first;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*ask)(CKxTextStyle&);
  };
  for (const Case& c : {
           Case{"the shape font", [](CKxTextStyle& s) { (void)s.GetShapeFont(); }},
           Case{"whether it is a shape font", [](CKxTextStyle& s) { (void)s.IsShapeFont(); }},
           Case{"the resolved file", [](CKxTextStyle& s) { (void)s.GetResolvedFontFile(); }},
           Case{"the full name", [](CKxTextStyle& s) { (void)s.GetFontFullName(); }},
           Case{"a resolution", [](CKxTextStyle& s) { s.ResolveFont(); }},
       }) {
    // Starts as a resolved TrueType style, so an answer left over from before the update would
    // show up as not being a shape font.
    CKxTextStyle& style = Style(u"Arial");
    style.SetFontFileValue(u"hand");
    style.SetBigFontFileValue(u"handbig");
    style.Update();
    // The question asked first must bring the pending names up to date; the checks below then have
    // to agree whichever one it was.
    c.ask(style);
    EXPECT_EQ(1, style.GetShapeFont().loaded) << c.first;
    EXPECT_TRUE(style.IsShapeFont()) << c.first;
    EXPECT_FALSE(style.GetResolvedBigFontFile().IsEmpty()) << c.first;
  }
}

// Both threads ask right after Update(), before anything else has triggered the resolution. Each
// writes its own local, which is read after the joins, so the style is the one object they share.
TEST_F(TextStyleFonts, TwoThreadsAskingAnUpdatedStyleFirstAtOnceSeeOneResolution) {
  CKxTextStyle& style = Style(u"Arial");
  style.SetFontFileValue(u"hand");
  style.Update();
  bool shape = false;
  int loaded = 0;
  std::thread first([&] { shape = style.IsShapeFont(); });
  std::thread second([&] { loaded = style.GetShapeFont().loaded; });
  first.join();
  second.join();
  EXPECT_TRUE(shape);
  EXPECT_EQ(1, loaded);
  EXPECT_EQ(fs::canonical(fonts / "hand.shx"),
            fs::canonical(KxToNativePath(style.GetResolvedFontFile()).value_or(fs::path())));
}

TEST_F(TextStyleFonts, ADrawingReopensWithItsShapeFontBesideItAndItsFace) {
  const fs::path folder = temp.path() / "drawings";
  // The drawing's folder is not the support path, so this font can be found only because it lies
  // beside the drawing.
  WriteFile(folder / "beside.shx", HandFont());
  KxAddTextStyle(document->GetTextStyles(), u"Shapes")->SetFontFileValue(u"beside");
  KxAddTextStyle(document->GetTextStyles(), u"Faces")->SetFontFileValue(u"Arial");
  const CString path = Name(folder / "Plan.qnb");
  ASSERT_TRUE(document->SaveDocument(path));

  auto reopened = KxMakeObject<CQUARNDataBase>();
  reopened->NewDocument(true, false, false);
  ASSERT_TRUE(reopened->OpenDocument(path, 0, 0));
  // The reopened drawing has style objects of its own, so they are looked up by name again.
  CKxTextStyle* shapes = reopened->GetTextStyles().FindName(u"Shapes");
  CKxTextStyle* faces = reopened->GetTextStyles().FindName(u"Faces");
  ASSERT_NE(nullptr, shapes);
  ASSERT_NE(nullptr, faces);
  ASSERT_TRUE(shapes->IsShapeFont());
  EXPECT_EQ(fs::canonical(folder / "beside.shx"),
            fs::canonical(KxToNativePath(shapes->GetResolvedFontFile()).value_or(fs::path())));
  EXPECT_TRUE(shapes->CreateFont());
  EXPECT_FALSE(faces->IsShapeFont());
  EXPECT_EQ(CString(u"Arial"), faces->GetFontFile());
}

// Lists the direct entries by name. A set is used because directory iteration has no fixed order.
std::set<std::string> Tree(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST_F(TextStyleFonts, APackageTakesEachShapeFontOnceUnderItsFileName) {
  Style(u"hand", u"handbig");
  CKxTextStyle* again = KxAddTextStyle(document->GetTextStyles(), u"Again");
  // HAND and hand resolve to the same file, which must be copied once. The style with the missing
  // font and the one with the installed face add no file, leaving the drawing and two fonts.
  again->SetFontFileValue(u"HAND");
  KxAddTextStyle(document->GetTextStyles(), u"Missing")->SetFontFileValue(u"gone");
  KxAddTextStyle(document->GetTextStyles(), u"Face")->SetFontFileValue(u"Arial");
  // Gives the unsaved drawing a name, which its copy in the package takes.
  document->SetFileName(Name(temp.path() / "Plan.qnb"));
  const fs::path out = temp.path() / "package";
  fs::create_directories(out);
  CStringArray files;
  ASSERT_EQ(1, ExportReferencedDrawing(*document, nullptr, CString(), CString(), files, Name(out), u".qnb", 100, 0));
  EXPECT_EQ((std::set<std::string>{"Plan.qnb", "hand.shx", "handbig.shx"}), Tree(out));
  EXPECT_EQ(3, files.GetSize());
  std::ifstream copied(out / "hand.shx", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const quarn::test::Bytes bytes((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
  EXPECT_EQ(HandFont(), bytes);
}

}  // namespace
