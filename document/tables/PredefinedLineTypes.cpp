/*
 * Holds the predefined line types as constant data: one array of dash lengths for each, and a
 * table that joins it to a name and a comment. A positive length is a drawn dash, a negative one a
 * gap and zero a dot. KxLineTypeTable::CreateDefaultLineTypes copies the entries in table order,
 * so an entry's place here decides its pen style.
 */
#include "document/tables/PredefinedLineTypes.h"

#include <array>

namespace {

constexpr double kDashes0[] = {1.25, -0.25, 0.25, -0.25};
// Reads as a 0.5 dash, a 0.25 gap, a dot and another 0.25 gap, after which the pattern repeats.
constexpr double kDashes1[] = {0.5, -0.25, 0, -0.25};
constexpr double kDashes2[] = {0.5, -0.25};
constexpr double kDashes3[] = {0.25, -0.125};
constexpr double kDashes4[] = {0.125, -0.0625};
constexpr double kDashes5[] = {0.5, -0.25, 0.5, -0.25, 0, -0.25};
constexpr double kDashes6[] = {0.25, -0.125, 0.25, -0.125, 0, -0.125};
constexpr double kDashes7[] = {1.0, -0.5, 1.0, -0.5, 0, -0.5};
// The first dash is 0.75, not the 0.625 that halving CENTER's 1.25 would give, so this pattern
// cannot be derived by scaling.
constexpr double kDashes8[] = {0.75, -0.125, 0.125, -0.125};
constexpr double kDashes9[] = {2.5, -0.5, 0.5, -0.5};
constexpr double kDashes10[] = {0.25, -0.125, 0, -0.125};
constexpr double kDashes11[] = {1.0, -0.5, 0, -0.5};
constexpr double kDashes12[] = {0.25, -0.125};
constexpr double kDashes13[] = {1.0, -0.5};
constexpr double kDashes14[] = {0.5, -0.25, 0, -0.25, 0, -0.25};
constexpr double kDashes15[] = {0.25, -0.125, 0, -0.125, 0, -0.125};
constexpr double kDashes16[] = {1.0, -0.5, 0, -0.5, 0, -0.5};
constexpr double kDashes17[] = {0, -0.25};
constexpr double kDashes18[] = {0, -0.125};
constexpr double kDashes19[] = {0, -0.5};
// Same lengths as kDashes2, so DASHED and HIDDENX2 differ only in name and comment.
constexpr double kDashes20[] = {0.5, -0.25};
constexpr double kDashes21[] = {1.25, -0.25, 0.25, -0.25, 0.25, -0.25};
constexpr double kDashes22[] = {0.625, -0.125, 0.125, -0.125, 0.125, -0.125};
constexpr double kDashes23[] = {2.5, -0.5, 0.5, -0.5, 0.5, -0.5};

// CENTER at index 0 is pen style 100 and PHANTOMX2 at index 23 is 123; inserting or reordering
// rows would shift the styles after them. The array size is fixed, so a 25th row does not compile
// until it is raised.
constexpr std::array<KxPredefinedLineType, 24> kLineTypes{{
    {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", kDashes0},
    {"DASHDOT", "Dashdot __ . __ . __ . __ . __ . __ . __ . __", kDashes1},
    {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", kDashes2},
    {"HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", kDashes3},
    {"HIDDEN2", "Hidden2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", kDashes4},
    {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", kDashes5},
    {"BORDER2", "Border2 __.__.__.__.__.__.__.__.__.__.__.", kDashes6},
    {"BORDERX2", "Borderx2  ____  ____  .  ____  ____  .  ___", kDashes7},
    {"CENTER2", "Center2  ___ _ ___ _ ___ _ ___ _ ___ _ ___", kDashes8},
    {"CENTERX2", "Centerx2  ________  __  ________  __  _____", kDashes9},
    {"DASHDOT2", "Dashdot2  _._._._._._._._._._._._._._._.", kDashes10},
    {"DASHDOTX2", "Dashdotx2 ____  .  ____  .  ____  .  ___", kDashes11},
    {"DASHED2", "Dashed2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", kDashes12},
    {"DASHEDX2", "Dashedx2 ____  ____  ____  ____  ____  ___", kDashes13},
    {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", kDashes14},
    {"DIVIDE2", "Divide2 __..__..__..__..__..__..__..__.._", kDashes15},
    {"DIVIDEX2", "Dividex2 ________  .  .  ________  .  .  _", kDashes16},
    {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", kDashes17},
    {"DOT2", "Dot2 ........................................", kDashes18},
    {"DOTX2", "Dotx2 .  .  .  .  .  .  .  .  .  .  .  .  .  .", kDashes19},
    {"HIDDENX2", "Hiddenx2 ____ ____ ____ ____ ____ ____ ____ ", kDashes20},
    {"PHANTOM", "Phantom ______  __  __  ______  __  __  ______ ", kDashes21},
    {"PHANTOM2", "Phantom2 ___ _ _ ___ _ _ ___ _ _ ___ _ _", kDashes22},
    {"PHANTOMX2", "Phantomx2 ____________    ____    ____   _", kDashes23},
}};

}  // namespace

// The span refers to static data and stays valid for the whole run.
std::span<const KxPredefinedLineType> KxPredefinedLineTypes() { return kLineTypes; }
