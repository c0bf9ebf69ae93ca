/*
 * Checks how settings are derived from environment variables, with fallbacks where a variable is
 * unset, empty or malformed. Tests change the variables through a ScopedEnvironment and then ask
 * the setting again, so a setting must be read afresh and not remembered from the first call. The
 * module path and the default memory limit are compared with values taken directly from the
 * system.
 */
#include "platform/win32/Settings.h"

#include "platform/win32/ModulePath.h"
#include "platform/win32/Utf.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// One row: the variables to arrange beforehand and the complete path that must result.
struct FolderCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> set;  // a value of "-" unsets
  fs::path expected;
};

class TempFolderCases : public testing::TestWithParam<FolderCase> {};

TEST_P(TempFolderCases, FollowsTheVariablesInOrder) {
  // Variables a row does not mention keep the values the test run was started with. A row must
  // therefore settle each one that ranks above its expected answer.
  quarn::test::ScopedEnvironment environment;
  for (const auto& [name, value] : GetParam().set) {
    if (value == "-") {
      environment.Unset(name);
    } else {
      environment.Set(name, value);
    }
  }
  EXPECT_EQ(GetParam().expected, quarn::settings::TempFolder());
}

// The program's own variable wins over TMPDIR, and /tmp is the last resort. An empty value counts
// as unset and does not yield an empty path.
INSTANTIATE_TEST_SUITE_P(Table, TempFolderCases,
                         testing::Values(FolderCase{"Own", {{"QUARN_TEMP_DIR", "/a"}, {"TMPDIR", "/b"}}, "/a"},
                                         FolderCase{"TmpDir", {{"QUARN_TEMP_DIR", "-"}, {"TMPDIR", "/b"}}, "/b"},
                                         FolderCase{"EmptyIsUnset", {{"QUARN_TEMP_DIR", ""}, {"TMPDIR", "/b"}}, "/b"},
                                         FolderCase{"Default", {{"QUARN_TEMP_DIR", "-"}, {"TMPDIR", "-"}}, "/tmp"}),
                         [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

class RegistryFileCases : public testing::TestWithParam<FolderCase> {};

TEST_P(RegistryFileCases, FollowsTheVariablesInOrder) {
  quarn::test::ScopedEnvironment environment;
  for (const auto& [name, value] : GetParam().set) {
    if (value == "-") {
      environment.Unset(name);
    } else {
      environment.Set(name, value);
    }
  }
  EXPECT_EQ(GetParam().expected, quarn::settings::RegistryFile());
}

// The first variable names the file itself, while the others name a folder to which
// quarn/registry.ini is added. HOME is used only when both are missing, and then with .config in
// between.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryFileCases,
    testing::Values(
        FolderCase{"Own", {{"QUARN_REGISTRY_FILE", "/r/store.ini"}, {"XDG_CONFIG_HOME", "/x"}}, "/r/store.ini"},
        FolderCase{"Xdg", {{"QUARN_REGISTRY_FILE", "-"}, {"XDG_CONFIG_HOME", "/x"}}, "/x/quarn/registry.ini"},
        FolderCase{"Home",
                   {{"QUARN_REGISTRY_FILE", "-"}, {"XDG_CONFIG_HOME", "-"}, {"HOME", "/h"}},
                   "/h/.config/quarn/registry.ini"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(Settings, AnsiCodePageDefaultsTo1252AndIgnoresJunk) {
  quarn::test::ScopedEnvironment environment;
  environment.Unset("QUARN_ANSI_CODEPAGE");
  EXPECT_EQ(1252u, quarn::settings::AnsiCodePage());
  // The whole text must be a positive number that fits: "12x" is not read as 12, and the last
  // entry exceeds 32 bits.
  for (const char* junk : {"", "12x", "-5", "0", "99999999999"}) {
    environment.Set("QUARN_ANSI_CODEPAGE", junk);
    EXPECT_EQ(1252u, quarn::settings::AnsiCodePage()) << junk;
  }
  environment.Set("QUARN_ANSI_CODEPAGE", "932");
  EXPECT_EQ(932u, quarn::settings::AnsiCodePage());
}

TEST(Settings, InflateLimitIsInMebibytesAndDefaultsTo256) {
  constexpr ULONGLONG kMiB = 1ull << 20;
  quarn::test::ScopedEnvironment environment;
  environment.Unset("QUARN_INFLATE_LIMIT");
  EXPECT_EQ(256 * kMiB, quarn::settings::InflateLimitFloor());
  // No fractions and no unit suffixes are taken. The last entry does not fit 64 bits and counts as
  // junk, unlike the largest 64-bit number below, which is valid and saturates.
  for (const char* junk : {"", "1.5", "-5", "0", "64M", "99999999999999999999999"}) {
    environment.Set("QUARN_INFLATE_LIMIT", junk);
    EXPECT_EQ(256 * kMiB, quarn::settings::InflateLimitFloor()) << junk;
  }
  environment.Set("QUARN_INFLATE_LIMIT", "1");
  EXPECT_EQ(kMiB, quarn::settings::InflateLimitFloor());
  // 4096 MiB is 2^32 bytes, which would become 0 in 32-bit arithmetic.
  environment.Set("QUARN_INFLATE_LIMIT", "4096");
  EXPECT_EQ(4096 * kMiB, quarn::settings::InflateLimitFloor());
  // Beyond what a byte count holds the limit saturates instead of wrapping.
  environment.Set("QUARN_INFLATE_LIMIT", "18446744073709551615");
  EXPECT_EQ(~0ull, quarn::settings::InflateLimitFloor());
}

TEST(Settings, OpenMemoryLimitIsInMebibytesAndDefaultsToHalfTheMemory) {
  constexpr ULONGLONG kMiB = 1ull << 20;
  const ULONGLONG machine = static_cast<ULONGLONG>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
  quarn::test::ScopedEnvironment environment;
  environment.Unset("QUARN_OPEN_MEMORY_LIMIT");
  rlimit addressSpace{};
  ASSERT_EQ(0, ::getrlimit(RLIMIT_AS, &addressSpace));
  // The default is half of the smaller bound. With 16 GiB of memory and an address space limit of
  // 4 GiB it would be 2 GiB.
  const ULONGLONG room =
      addressSpace.rlim_cur == RLIM_INFINITY ? machine : std::min<ULONGLONG>(machine, addressSpace.rlim_cur);
  // Taken while the variable is unset, so that junk can be compared with the very same default.
  const ULONGLONG fallback = quarn::settings::OpenMemoryLimit();
  EXPECT_EQ(room / 2, fallback);
  for (const char* junk : {"", "1.5", "-5", "0", "64M", "99999999999999999999999"}) {
    environment.Set("QUARN_OPEN_MEMORY_LIMIT", junk);
    EXPECT_EQ(fallback, quarn::settings::OpenMemoryLimit()) << junk;
  }
  environment.Set("QUARN_OPEN_MEMORY_LIMIT", "64");
  EXPECT_EQ(64 * kMiB, quarn::settings::OpenMemoryLimit());
  environment.Set("QUARN_OPEN_MEMORY_LIMIT", "18446744073709551615");
  EXPECT_EQ(~0ull, quarn::settings::OpenMemoryLimit());
}

TEST(Settings, AnAddressSpaceLimitBelowTheMachinesMemoryHalvesIt) {
  quarn::test::ScopedEnvironment environment;
  environment.Unset("QUARN_OPEN_MEMORY_LIMIT");
  // In this style the child starts the test program anew instead of continuing from a fork, which
  // suits a process that may already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto limited = [] {
    // A quarter of the machine: well below its memory, and nothing is
    // allocated under it.
    const ULONGLONG machine = static_cast<ULONGLONG>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
    // The limit is lowered in the child alone, since a hard limit generally cannot be raised
    // again.
    const rlim_t quarter = static_cast<rlim_t>(machine / 4);
    const rlimit limit{quarter, quarter};
    // Code 2 means the limit could not be set, code 1 a wrong answer. _Exit skips destructors and
    // exit handlers, which might need memory under the new limit.
    if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
    std::_Exit(quarn::settings::OpenMemoryLimit() == quarter / 2 ? 0 : 1);
  };
  EXPECT_EXIT(limited(), testing::ExitedWithCode(0), "");
}

TEST(Settings, InstallFolderIsTheModuleFolderUnlessSet) {
  quarn::test::ScopedEnvironment environment;
  environment.Unset("QUARN_INSTALL_DIR");
  // These tests link the module statically, so the module is this program.
  const fs::path program = fs::canonical("/proc/self/exe");
  EXPECT_EQ(program, quarn::settings::ModuleFilePath());
  EXPECT_EQ(program.parent_path(), quarn::settings::InstallFolder());
  EXPECT_EQ(quarn::utf::ToUtf16(program.parent_path().string()), GetInstallFolderW());

  environment.Set("QUARN_INSTALL_DIR", "/opt/quarn/");
  // The trailing slash is dropped, so callers can add a separator themselves.
  EXPECT_EQ(u"/opt/quarn", GetInstallFolderW());
}

TEST(Settings, ModuleFileNameFollowsTheBufferConvention) {
  const std::u16string full = quarn::utf::ToUtf16(fs::canonical("/proc/self/exe").string());
  // Room for the terminator, which the returned length does not count. The filler shows that the
  // terminator was really written.
  std::u16string buffer(full.size() + 1, u'x');
  EXPECT_EQ(full.size(), GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())));
  EXPECT_EQ(full, buffer.c_str());

  char16_t small[4] = {u'x', u'x', u'x', u'x'};
  // On truncation the result is the buffer's size and not the length needed: three characters are
  // stored and the fourth place holds the terminator.
  EXPECT_EQ(4u, GetModuleFileNameW(nullptr, small, 4));
  EXPECT_EQ(full.substr(0, 3), std::u16string(small));  // cut and still terminated
}

}  // namespace
