/*
 * Checks the plain rules behind hatch blocks: the default name prefix, which figures the fill-only
 * mode turns away, which type codes give up their own fill, and when a pixel size counts as zero.
 * The functions take simple values, so the tests need no document and no figure.
 */
#include "core/convert/HatchBlockRules.h"

#include <gtest/gtest.h>

#include "core/object/ObjectFactory.h"

namespace {

TEST(HatchBlockRules, EmptyPrefixBecomesTheDefault) {
  EXPECT_EQ(KxHatchBlockPrefix(CString()), CString(u"KXHATCH_"));
  EXPECT_EQ(KxHatchBlockPrefix(CString(u"MINE_")), CString(u"MINE_"));
}

struct RefusalCase {
  int mode;
  DWORD typeCode;
  int fillMode;
  int vertexCount;
  bool refused;
};

// Mode 1 refuses a polyline whose fill word is 0 or that has exactly four vertices. A filled one
// with five vertices passes, and so do a circle and the same polyline in mode 0.
TEST(HatchBlockRules, FillOnlyModeLeavesOutUnfilledAndFourVertexPolylines) {
  for (const RefusalCase c : {
           RefusalCase{1, kxTypePolyLine, 0, 10, true},
           RefusalCase{1, kxTypePolyLine, 1, 4, true},
           RefusalCase{1, kxTypePolyLine, 1, 5, false},
           RefusalCase{0, kxTypePolyLine, 0, 4, false},
           RefusalCase{1, kxTypeCircle, 0, 0, false},
       }) {
    EXPECT_EQ(KxHatchBlockRefused(c.mode, c.typeCode, c.fillMode, c.vertexCount), c.refused)
        << c.mode << " " << c.typeCode << " " << c.fillMode << " " << c.vertexCount;
  }
}

TEST(HatchBlockRules, PolyhatchesLoseTheirFillButLinesHaveNone) {
  EXPECT_TRUE(KxHatchBlockTakesOverFill(kxTypePolyHatch));
  EXPECT_TRUE(KxHatchBlockTakesOverFill(kxTypeRect));
  EXPECT_FALSE(KxHatchBlockTakesOverFill(kxTypeLine));
}

TEST(HatchBlockRules, TinyPixelSizeCountsAsZero) {
  EXPECT_EQ(KxHatchPixelSize(5e-9), 0.0);
  EXPECT_EQ(KxHatchPixelSize(-5e-9), 0.0);
  EXPECT_EQ(KxHatchPixelSize(0.25), 0.25);
}

}  // namespace
