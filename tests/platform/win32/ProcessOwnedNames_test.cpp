/*
 * Checks names that embed the id of the process that made them: building one, reading the owner
 * back, and asking whether that owner still exists. Together these let a leftover file be traced
 * to a process and recognised as abandoned.
 */
#include "platform/win32/ProcessOwnedNames.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

TEST(ProcessOwnedNames, ANameCarriesTheRunningProcessAndGivesItBack) {
  const std::string own = std::to_string(::getpid());
  EXPECT_EQ(".a.qnsave-" + own + "-0F.tmp", quarn::ProcessOwnedName(".a.qnsave-", "0F", ".tmp"));
  EXPECT_EQ(".qnwork-" + own, quarn::ProcessOwnedName(".qnwork-", "", ""));
  EXPECT_EQ(::getpid(), quarn::OwnerOfName(quarn::ProcessOwnedName("s-", "x", ".t"), "s-", ".t"));
}

TEST(ProcessOwnedNames, OnlyNamesOfTheFormHaveAnOwner) {
  struct Case {
    const char* name;
    std::optional<pid_t> owner;
  };
  // The id must follow the prefix directly, be a positive decimal that fits, and end at a dash or
  // at the suffix. The text after the dash may be empty.
  for (const Case& c : {Case{"s-12-ab.t", 12}, Case{"s-12.t", 12}, Case{"s-12-.t", 12}, Case{"s-7", std::nullopt},
                        Case{"s-.t", std::nullopt}, Case{"s--12.t", std::nullopt}, Case{"s-0-a.t", std::nullopt},
                        Case{"s-+5-a.t", std::nullopt}, Case{"s-1x-a.t", std::nullopt}, Case{"x-12-a.t", std::nullopt},
                        Case{"s-12-a.tt", std::nullopt}, Case{"s-99999999999999999999-a.t", std::nullopt},
                        Case{"s-.t.t", std::nullopt}}) {
    EXPECT_EQ(c.owner, quarn::OwnerOfName(c.name, "s-", ".t")) << c.name;
  }
}

TEST(ProcessOwnedNames, AProcessIsGoneOnlyWhenNoneHasItsId) {
  EXPECT_FALSE(quarn::IsProcessGone(::getpid()));
  EXPECT_FALSE(quarn::IsProcessGone(1));  // another user's process still runs
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  // The child must be reaped before the check, because an exited process keeps its id until its
  // parent waits for it.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(quarn::IsProcessGone(child));
}

}  // namespace
