/*
 * Computes hatch line families in two independent ways. BuildPredefinedHatch looks a style up
 * through FamiliesOfStyle, settles the spacing, and packs the one or two families made by Lines
 * into a byte buffer. MakeHatchLineFamily works back from a device spacing to a single family in
 * drawing units.
 */
#include "entities/common/fill/PredefinedHatch.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Tolerance.h"
#include "typelib/generated/fill_constants.h"

namespace {

constexpr double kZeroSpacing = 1e-8;
// Spacing of the fixed styles per drawing unit and style factor.
constexpr double kFixedStyleSpacing = 0.084;
// Pi/4, an eighth of a full turn; the next constant is 3pi/4.
constexpr double kQuarterTurn = 0.78539816339745;
constexpr double kThreeQuarterTurn = 2.35619449019235;

struct StyleFamilies {
  double angle;
  bool twoFamilies;
};

// The fixed styles' own angles.
struct FixedStyle {
  SHORT style;
  StyleFamilies families;
};
constexpr FixedStyle kFixedStyles[] = {
    {KxFillModeHatchBDiagonal, {kQuarterTurn, false}}, {KxFillModeHatchCross, {0.0, true}},
    {KxFillModeHatchDiagCross, {kQuarterTurn, true}},  {KxFillModeHatchFDiagonal, {kThreeQuarterTurn, false}},
    {KxFillModeHatchHorizontal, {0.0, false}},         {KxFillModeHatchVertical, {KX_PI_2, false}},
};

// Single and double hatches take the given angle.
std::optional<StyleFamilies> FamiliesOfStyle(SHORT style, double angle) {
  if (style == KxFillModeSingleHatch) return StyleFamilies{angle, false};
  if (style == KxFillModeDoubleHatch) return StyleFamilies{angle, true};
  for (const FixedStyle& fixed : kFixedStyles) {
    if (fixed.style == style) return fixed.families;
  }
  return std::nullopt;
}

// Continuous lines through the origin, spacing * factor apart.
KxHatchLineFamily Lines(double angle, double spacing, double factor) {
  KxHatchLineFamily family;
  family.angle = angle;
  // The step is perpendicular to the lines: angle pi/2, spacing 2 and factor 1 give about (-2, 0).
  family.offsetX = -std::sin(angle) * spacing * factor;
  family.offsetY = std::cos(angle) * spacing * factor;
  return family;
}

}  // namespace

bool BuildPredefinedHatch(double unit, SHORT style, double spacing, double angle, double secondFactor,
                          double firstFactor, double styleFactor, WORD& familyCount, std::vector<BYTE>& data) {
  if (KxIsEqual(spacing, 0.0, kZeroSpacing) || KxIsEqual(unit, 0.0, kZeroSpacing)) return false;
  const std::optional<StyleFamilies> found = FamiliesOfStyle(style, angle);
  if (!found) return false;
  const StyleFamilies families = *found;
  // Unlisted styles have already been turned away, so this comparison only parts the fixed styles
  // from the single and double hatch. The caller's spacing and factors are replaced here: unit 10
  // and styleFactor 1 give a spacing of 0.84.
  if (style <= KxFillModeHatchVertical) {
    spacing = unit * styleFactor * kFixedStyleSpacing;
    firstFactor = secondFactor = 1.0;
    if (KxIsEqual(spacing, 0.0, kZeroSpacing)) return false;
  }

  // Built aside and moved over at the end, so a failed allocation part-way leaves the caller's
  // data and count as they were.
  std::vector<BYTE> built;
  KxAppendHatchFamily(built, Lines(families.angle, spacing, firstFactor));
  // The second family's angle is not normalised.
  if (families.twoFamilies) KxAppendHatchFamily(built, Lines(families.angle + KX_PI_2, spacing, secondFactor));
  data = std::move(built);
  familyCount = families.twoFamilies ? 2 : 1;
  return true;
}

std::optional<KxHatchLineFamily> MakeHatchLineFamily(double spacing, double xScale, double yScale, double rotation) {
  if (spacing == 0.0 || xScale == 0.0 || yScale == 0.0) return std::nullopt;
  const double alongX = std::fabs(spacing / xScale);
  const double alongY = std::fabs(spacing / yScale);
  KxMatrix toDrawing, scaling;
  // Undoes the view's turn and scales to find the drawing direction that runs along the device's x
  // axis. With no rotation, both scales 2 and spacing 4, the angle is 0 and the offset (0, 2).
  KxMatrix::RotationZ(-rotation, toDrawing);
  KxMatrix::Scaling(1.0 / xScale, 1.0 / yScale, 1.0, scaling);
  KxMatrix::Multiply(toDrawing, scaling, toDrawing);
  const double angle = KxAngle2d(KxMatrix::TransformPoint(toDrawing, KxPoint3d{}),
                                 KxMatrix::TransformPoint(toDrawing, KxPoint3d{spacing, 0.0, 0.0}));

  KxHatchLineFamily family;
  family.angle = angle;
  family.offsetX = -std::sin(angle) * alongX;
  family.offsetY = std::cos(angle) * alongY;
  // A tiny scale passes the exact zero test above, yet the division by it can overflow to
  // infinity.
  if (!std::isfinite(family.offsetX) || !std::isfinite(family.offsetY) || !std::isfinite(angle)) return std::nullopt;
  return family;
}
