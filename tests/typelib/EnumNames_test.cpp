// The generated look-up from an enumeration's value to its constant's name.

#include <gtest/gtest.h>

#include <string>

#include "typelib/generated/fileerrors_constants.h"
#include "typelib/generated/probe_constants.h"

namespace {

std::string Text(const char* name) { return name ? name : "(none)"; }

TEST(EnumNames, EveryValueHasItsConstantsNameAndOtherValuesNone) {
  EXPECT_EQ("ProbeOff", Text(KxConstProbeModeName(0)));
  EXPECT_EQ("ProbeOn", Text(KxConstProbeModeName(1)));
  EXPECT_EQ("ProbeBoth", Text(KxConstProbeModeName(-1)));
  EXPECT_EQ("(none)", Text(KxConstProbeModeName(2)));

  const struct {
    LONG code;
    const char* name;
  } fileErrors[] = {
      {0, "KX_ERR_FILE_NONE"},
      {2, "KX_ERR_FILE_FILENOTFOUND"},
      {11, "KX_ERR_FILE_SHARINGVIOLATION"},
      {15, "KX_ERR_FILE_FILEDATAERROR"},
      {18, "KX_ERR_FILE_UNSUPPORTEDFILETYPE"},
      {20, "KX_ERR_FILE_DIRECTORYCREATIONERR"},
      {26, "KX_ERR_FILE_WRITEONLY"},
      // Causes without a constant of their own, and codes past the table.
      {3, "(none)"},
      {17, "(none)"},
      {21, "(none)"},
      {27, "(none)"},
      {-1, "(none)"},
  };
  for (const auto& c : fileErrors) EXPECT_EQ(c.name, Text(KxConstFileErrorName(c.code))) << c.code;
}

}  // namespace
