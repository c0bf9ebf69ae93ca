// quarn render on the sample drawing: option errors refused before anything
// is written, the picture's size and background, the layouts by name, and a
// view that shows nothing; and a drawing of texts, which show.

#include "tools/quarn/HostCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "control/module/ModuleClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the host's render command in process and judges it by its exit code, its error text and the
// PNG file read back. Run captures both streams, and the fixture's constructor uses it to write
// the sample drawing that the tests render, except the one of texts, which saves its own. The
// pictures are checked by size and by counts of pixel colours, not against a stored image. The
// lower bounds on those counts ask only that enough of the drawing is visible.
struct Result {
  int code = 0;
  std::string err;
};

class RenderCommand : public testing::Test {
 protected:
  RenderCommand() {
    // Set before the first command, so that the sample run in the constructor already works under
    // it.
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    EXPECT_EQ(0, Run({"sample", sample}).code);
  }

  // Expects nothing on the normal output stream, whether the command succeeds or fails. The error
  // text is returned unchecked, because the refusal cases look for their message in it.
  Result Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Result result;
    result.code = KxRunHostCommand(args, out, err, false);
    result.err = err.str();
    EXPECT_EQ("", out.str());
    return result;
  }
  std::string Path(const char* name) const { return (temp / name).string(); }
  // Gives 0 for a picture that shows nothing but the background.
  static size_t CountNot(const KxPicture& picture, COLORREF background) {
    return static_cast<size_t>(
        std::count_if(picture.pixels.begin(), picture.pixels.end(), [&](COLORREF c) { return c != background; }));
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  // The initializer calls Path, which reads temp, so this member has to be declared after temp.
  std::string sample = Path("sample.qnb");
};

TEST_F(RenderCommand, OptionsThatDoNotReadAreRefusedAndNothingIsWritten) {
  const std::string out = Path("out.png");
  // Code 2 goes with arguments that do not read, and code 1 with well-formed ones naming a layout,
  // drawing or folder that is not there. The messages are fragments, most of them quoting the
  // refused value. --size appears once with info, which must refuse an option that render takes.
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"render", sample}, 2, "wrong number of arguments"},
      {{"render", sample, out, "--size"}, 2, "--size needs a value"},
      {{"render", sample, out, "--size", "0x100"}, 2, "--size '0x100' is not"},
      {{"render", sample, out, "--size", "100x"}, 2, "--size '100x' is not"},
      {{"render", sample, out, "--size", "20000x100"}, 2, "--size '20000x100' is not"},
      {{"render", sample, out, "--view", "1,2"}, 2, "--view '1,2' is not"},
      {{"render", sample, out, "--view", "1,2,0"}, 2, "--view '1,2,0' is not"},
      {{"render", sample, out, "--view", "1,2,nan"}, 2, "--view '1,2,nan' is not"},
      {{"render", sample, out, "--background", "12345G"}, 2, "--background '12345G' is not"},
      {{"render", sample, out, "--background", "1234567"}, 2, "--background '1234567' is not"},
      {{"render", sample, out, "--json"}, 2, "unknown option '--json'"},
      {{"info", sample, "--size", "10x10"}, 2, "unknown option '--size'"},
      {{"render", sample, out, "--layout", "Nowhere"}, 1, "no layout named 'Nowhere'"},
      {{"render", Path("missing.qnb"), out}, 1, "cannot open"},
      {{"render", sample, Path("no-folder/out.png")}, 1, "cannot write"},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    EXPECT_EQ(c.code, result.code) << c.message;
    EXPECT_NE(std::string::npos, result.err.find(c.message)) << result.err;
  }
  // The cases share this output path, so one check at the end covers them, the unknown layout
  // included.
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(RenderCommand, DrawsTheModelAtTheDefaultSizeOverTheDrawingsBackground) {
  const std::string out = Path("model.png");
  ASSERT_EQ(0, Run({"render", sample, out}).code);
  const auto picture = KxReadPng(out);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(1024, picture->width);
  EXPECT_EQ(768, picture->height);
  // The default palette's background is black; the lines show on it.
  EXPECT_EQ(RGB(0, 0, 0), picture->pixels.front());
  EXPECT_GT(CountNot(*picture, RGB(0, 0, 0)), 1000u);
}

TEST_F(RenderCommand, SizeBackgroundAndLayoutsAsAsked) {
  for (const char* layout : {"Model", "plan", "Detail"}) {
    SCOPED_TRACE(layout);
    // The name is reused by the three layouts, so each picture is read before the next pass
    // replaces it.
    const std::string out = Path("layout.png");
    ASSERT_EQ(0, Run({"render", sample, out, "--layout", layout, "--size", "320x200", "--background", "FFFFFF"}).code);
    const auto picture = KxReadPng(out);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(320, picture->width);
    EXPECT_EQ(200, picture->height);
    // The first pixel is a corner of the picture, which the drawn lines are expected to leave
    // free.
    EXPECT_EQ(RGB(255, 255, 255), picture->pixels.front());
    EXPECT_GT(CountNot(*picture, RGB(255, 255, 255)), 200u);
  }
}

TEST_F(RenderCommand, AViewBesideTheDrawingShowsOnlyTheBackground) {
  const std::string out = Path("empty.png");
  // The background is given with a leading # here and without one in the other tests; both
  // spellings must be accepted.
  ASSERT_EQ(0,
            Run({"render", sample, out, "--size", "64x48", "--view", "5000,5000,10", "--background", "#336699"}).code);
  const auto picture = KxReadPng(out);
  ASSERT_TRUE(picture.has_value());
  // The digits are read as red, green, blue, so 336699 becomes RGB(0x33, 0x66, 0x99). All 64 x 48
  // = 3072 pixels must have that colour.
  EXPECT_EQ(0u, CountNot(*picture, RGB(0x33, 0x66, 0x99)));
}

// A drawing's texts are in its picture: red glyphs of a TrueType face in the
// middle of the view, none in its margins.
TEST_F(RenderCommand, TheTextsOfADrawingShow) {
  KxRegisterModuleClasses();
  auto drawing = KxMakeObject<CQUARNDataBase>();
  drawing->NewDocument(true, false, false);
  // The text below refers to this style by name, and through it to the font.
  KxAddTextStyle(drawing->GetTextStyles(), u"Faces")->SetFontFileValue(u"Arial");
  auto* text = new CKxText({0.0, 0.0, 0.0}, CString(u"Quarn"));
  drawing->GetModelEntities().Add(text);
  text->SetStyleNameValue(u"Faces");
  text->SetHeightValue(10.0);
  text->SetHorJustifyValue(KxTextHorCenter);
  text->SetVerJustifyValue(KxTextVerCen);
  text->SetPenColorValue(0xC3000001);
  const std::string texts = Path("texts.qnb");
  ASSERT_TRUE(drawing->SaveFile(CString::FromUtf8(texts))) << drawing->GetFileError();

  const std::string out = Path("texts.png");
  ASSERT_EQ(0, Run({"render", texts, out, "--size", "200x100", "--view", "0,0,40", "--background", "000000"}).code);
  const auto picture = KxReadPng(out);
  ASSERT_TRUE(picture.has_value());
  size_t inside = 0;
  size_t outside = 0;
  for (LONG y = 0; y < picture->height; ++y) {
    for (LONG x = 0; x < picture->width; ++x) {
      // Pixels are stored row by row: with a width of 200, x 3 in row 2 is at index 403. Only pure
      // red counts, so a glyph edge blended with the background would fall in neither sum.
      if (picture->pixels[static_cast<size_t>(y * picture->width + x)] != RGB(255, 0, 0)) continue;
      // The conditional picks the counter to increment. The box takes x 41 to 159 and y 26 to 74
      // around the middle of the 200x100 picture, so x 100, y 50 is inside and x 40, y 50 is
      // outside.
      ++(x > 40 && x < 160 && y > 25 && y < 75 ? inside : outside);
    }
  }
  // The box holds 119 x 49 = 5831 pixels, so the bound leaves room for differences in how the
  // glyphs are drawn.
  EXPECT_GT(inside, 300u);
  EXPECT_EQ(0u, outside);
}

}  // namespace
