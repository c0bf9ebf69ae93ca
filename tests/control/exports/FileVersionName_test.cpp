// Native version names as the stream export reads them.

#include "control/exports/FileVersionName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

// Runs a table of UTF-16 names through KxNativeVersionFromName and compares each answer with the
// expected version; an empty optional marks a name that must be refused.
struct NameCase {
  std::u16string_view name;
  std::optional<KxNativeVersion> version;
};

TEST(FileVersionName, OnlyTheExactSixCharacterNamesStandForAVersion) {
  const NameCase cases[] = {
      {u"QNB301", KxNativeVersion{3, 1}}, {u"QNB308", KxNativeVersion{3, 8}}, {u"QNB400", KxNativeVersion{4, 0}},
      {u"QNB406", KxNativeVersion{4, 6}}, {u"QNB500", KxNativeVersion{5, 0}}, {u"QNB501", KxNativeVersion{5, 1}},
      {u"qnb406", std::nullopt},                                      // compared with case
      {u"QNB4061", std::nullopt},                                     // seven characters beginning with a name
      {u"QNB40", std::nullopt},           {u"QNB309", std::nullopt},  // no 3.9
      {u"QNB407", std::nullopt},          {u"QNB502", std::nullopt},          {u"", std::nullopt},
  };
  for (const NameCase& c : cases) {
    // The narrowing copy serves the failure message alone: it cuts UTF-16 units down to char,
    // which loses nothing while the names in the table stay ASCII.
    EXPECT_EQ(c.version, KxNativeVersionFromName(c.name)) << std::string(c.name.begin(), c.name.end());
  }
}

}  // namespace
