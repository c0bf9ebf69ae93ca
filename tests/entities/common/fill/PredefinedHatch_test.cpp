// The families of the predefined fill styles and the renderer's continuous
// family, against hand-computed values.

#include "entities/common/fill/PredefinedHatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/Constants.h"
#include "tests/entities/common/fill/FillTestSupport.h"

namespace {

using quarn::test::ExpectFamily;

constexpr double kTolerance = 1e-12;

struct StyleCase {
  SHORT style;
  double unit;
  double spacing;
  double styleFactor;
  std::vector<KxHatchLineFamily> families;
};

// Styles 2-7 space their lines unit * style factor * 0.084 = 0.84 apart
// whatever the spacing and factors given; 9 and 10 use spacing 2 with the
// first factor 1.5 and the second 0.5, at the angle 0.3.
const StyleCase kStyles[] = {
    {2, 10.0, 5.0, 1.0, {{0.78539816339745, 0, 0, -0.5939696961967009, 0.5939696961966988, {}}}},
    {3, 10.0, 5.0, 1.0, {{0.0, 0, 0, 0.0, 0.84, {}}, {KX_PI_2, 0, 0, -0.84, -2.932844324628232e-15, {}}}},
    {4,
     5.0,
     5.0,
     2.0,
     {{0.78539816339745, 0, 0, -0.5939696961967009, 0.5939696961966988, {}},
      {0.78539816339745 + KX_PI_2, 0, 0, -0.5939696961966968, -0.593969696196703, {}}}},
    {5, 10.0, 5.0, 1.0, {{2.35619449019235, 0, 0, -0.5939696961966968, -0.593969696196703, {}}}},
    {6, 10.0, 5.0, 1.0, {{0.0, 0, 0, 0.0, 0.84, {}}}},
    {7, 10.0, 5.0, 1.0, {{KX_PI_2, 0, 0, -0.84, -2.932844324628232e-15, {}}}},
    {9, 10.0, 2.0, 1.0, {{0.3, 0, 0, -0.8865606199840186, 2.866009467376818, {}}}},
    // The second family's angle is not normalised.
    {10,
     10.0,
     2.0,
     1.0,
     {{0.3, 0, 0, -0.8865606199840186, 2.866009467376818, {}},
      {1.8707963267949002, 0, 0, -0.955336489125605, -0.29552020666134293, {}}}},
};

TEST(BuildPredefinedHatch, BuildsTheFamiliesOfEachStyle) {
  for (const StyleCase& c : kStyles) {
    SCOPED_TRACE(c.style);
    WORD count = 99;
    std::vector<BYTE> data(7, 0xEE);  // replaced
    ASSERT_TRUE(BuildPredefinedHatch(c.unit, c.style, c.spacing, 0.3, 0.5, 1.5, c.styleFactor, count, data));
    ASSERT_EQ(count, c.families.size());
    std::vector<KxHatchLineFamily> families;
    ASSERT_TRUE(KxDecodeHatchFamilies(data, count, families));
    for (std::size_t i = 0; i < families.size(); ++i) ExpectFamily(families[i], c.families[i], kTolerance);
  }
}

TEST(BuildPredefinedHatch, RefusesWithoutTouchingAnything) {
  struct Case {
    const char* what;
    SHORT style;
    double unit;
    double spacing;
    double styleFactor;
  };
  const Case cases[] = {
      {"no fill", 0, 1.0, 1.0, 1.0},
      {"solid", 1, 1.0, 1.0, 1.0},
      {"image", 8, 1.0, 1.0, 1.0},
      {"block", 11, 1.0, 1.0, 1.0},
      {"named pattern", 12, 1.0, 1.0, 1.0},
      {"a fixed style with spacing 0", 3, 1.0, 0.0, 1.0},
      {"spacing just above 0", 9, 1.0, 9e-9, 1.0},
      {"unit 0", 9, 0.0, 1.0, 1.0},
      {"a fixed style with style factor 0", 2, 1.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    WORD count = 3;
    std::vector<BYTE> data(5, 0x11);
    EXPECT_FALSE(BuildPredefinedHatch(c.unit, c.style, c.spacing, 0.0, 1.0, 1.0, c.styleFactor, count, data)) << c.what;
    EXPECT_EQ(count, 3) << c.what;
    EXPECT_EQ(data, std::vector<BYTE>(5, 0x11)) << c.what;
  }
  WORD count = 0;
  std::vector<BYTE> data;
  EXPECT_TRUE(BuildPredefinedHatch(1.0, 9, 2e-8, 0.0, 1.0, 1.0, 1.0, count, data)) << "2e-8 is a spacing";
}

// The drawing unit and a fixed style's own spacing (unit x style factor x
// 0.084) within 1e-8 of 0 count as 0, pinned from both sides.
TEST(BuildPredefinedHatch, AUnitOrAFixedSpacingWithin1e8OfZeroIsRefused) {
  for (const double factor : {0.9, 1.1}) {
    SCOPED_TRACE(factor);
    WORD count = 0;
    std::vector<BYTE> data;
    EXPECT_EQ(factor > 1.0, BuildPredefinedHatch(factor * 1e-8, 9, 1.0, 0.0, 1.0, 1.0, 1.0, count, data)) << "unit";
    EXPECT_EQ(factor > 1.0, BuildPredefinedHatch(1.0, 3, 1.0, 0.0, 1.0, 1.0, factor * 1e-8 / 0.084, count, data))
        << "fixed style";
  }
}

TEST(MakeHatchLineFamily, SpacesTheLinesForTheDevice) {
  // A plain view scaled by 4: lines 2 device units apart are 0.5 apart.
  const auto plain = MakeHatchLineFamily(2.0, 4.0, 4.0, 0.0);
  ASSERT_TRUE(plain.has_value());
  ExpectFamily(*plain, {0.0, 0.0, 0.0, 0.0, 0.5, {}}, kTolerance);

  // Turned a quarter and scaled (2, 4): the device x axis points along -y
  // in the drawing, so the lines run at 3pi/2, 1 apart across x.
  const auto turned = MakeHatchLineFamily(2.0, 2.0, 4.0, KX_PI_2);
  ASSERT_TRUE(turned.has_value());
  ExpectFamily(*turned, {4.712388980384683, 0.0, 0.0, 1.0, 0.0, {}}, 1e-9);
}

TEST(MakeHatchLineFamily, GivesNoFamilyForAZeroStepOrScale) {
  EXPECT_FALSE(MakeHatchLineFamily(0.0, 1.0, 1.0, 0.0).has_value());
  EXPECT_FALSE(MakeHatchLineFamily(1.0, 0.0, 1.0, 0.0).has_value());
  EXPECT_FALSE(MakeHatchLineFamily(1.0, 1.0, 0.0, 0.0).has_value());
  EXPECT_FALSE(MakeHatchLineFamily(1.0, 1e-320, 1e-320, 0.0).has_value());
}

}  // namespace
