// The faces fonts share: one per file and size, safe to use from several
// threads at once, and alive for as long as a font holds one.

#include "platform/gdi/font/FaceCache.h"
#include "platform/gdi/font/FontFace.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// What a face gives for a string: advances, ink and outline points.
std::vector<long> Trace(KxFontFace& face, std::u16string_view text) {
  std::vector<long> out;
  for (const char16_t c : text) {
    const unsigned glyph = face.GlyphOf(c);
    out.push_back(static_cast<long>(glyph));
    out.push_back(face.Advance(glyph));
    if (const auto bitmap = face.Render(glyph, KxGlyphMatrix{0.9, 0.3, -0.3, 0.9})) {
      out.push_back(bitmap->left);
      out.push_back(bitmap->top);
      long ink = 0;
      for (std::size_t i = 0; i < bitmap->ink.size(); ++i) ink += bitmap->ink[i] * static_cast<long>(i % 97);
      out.push_back(ink);
    }
    if (const auto outline = face.Outline(glyph, KxGlyphMatrix{})) {
      for (const KxOutlineContour& contour : *outline) {
        out.push_back(static_cast<long>(contour.start.x * 64));
        out.push_back(static_cast<long>(contour.segments.size()));
      }
    }
  }
  return out;
}

TEST(FaceCache, FontsOfOneFileAndSizeShareAFace) {
  const auto a = KxOpenFace(u"Arial", -40, 400, false);
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(a, KxOpenFace(u"arial", -40, 400, false)) << "the same file at the same size";
  EXPECT_EQ(a, KxOpenFace(u"Liberation Sans", -40, 400, false)) << "the substitute names the same file";
  EXPECT_NE(a, KxOpenFace(u"Arial", -41, 400, false));
  EXPECT_NE(a, KxOpenFace(u"Arial", -40, 700, false)) << "the bold face is another file";
  // A cell height opens the em it means, the same face every time.
  const auto cell = KxOpenFace(u"Arial", 40, 400, false);
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ(cell, KxOpenFace(u"Arial", 40, 400, false));
  EXPECT_LT(cell->Metrics().emPixels, 40.0);
  EXPECT_EQ(nullptr, KxCachedFace(KxFontFile{"/nonexistent/font.ttf", 0}, 12));
}

// A face pushed out of the cache by many sizes stays whole for the font
// holding it, and gives what it gave before.
TEST(FaceCache, AFaceOutlivesItsPlaceInTheCache) {
  const auto held = KxOpenFace(u"Arial", -23, 400, false);
  ASSERT_NE(nullptr, held);
  const std::vector<long> before = Trace(*held, u"Quarn");
  for (LONG height = -100; height > -300; --height) ASSERT_NE(nullptr, KxOpenFace(u"Arial", height, 400, false));
  EXPECT_EQ(before, Trace(*held, u"Quarn"));
  const auto reopened = KxOpenFace(u"Arial", -23, 400, false);
  EXPECT_NE(held, reopened) << "the old size was opened afresh";
  EXPECT_EQ(before, Trace(*reopened, u"Quarn"));
}

// Threads measuring, rendering and outlining through the same shared faces
// get what one thread alone gets.
TEST(FaceCache, ThreadsShareFacesSafely) {
  const std::u16string text = u"Quarn 0123 AVWgjq";
  std::vector<std::vector<long>> expected;
  for (LONG height : {-12, -31, 18}) expected.push_back(Trace(*KxOpenFace(u"Arial", height, 400, false), text));
  std::vector<int> mismatches(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        int i = 0;
        for (LONG height : {-12, -31, 18}) {
          const auto face = KxOpenFace(u"Arial", height, 400, false);
          if (face == nullptr || Trace(*face, text) != expected[static_cast<std::size_t>(i)]) ++mismatches[t];
          ++i;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(std::vector<int>(mismatches.size(), 0), mismatches);
}

}  // namespace
