// Opens that would fill more memory than they may: a small compressed file
// of millions of identical points stops at the open's memory budget, and an
// open under an address-space limit runs out of memory for real. Both end in
// FileError 16 within seconds, with an empty, usable document that opens
// the next drawing. The limited opens run in a child process, so that this
// one is never starved.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/EntityClasses.h"
#include "tests/document/memory/ManyPoints.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/fileerrors_constants.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_TEST_ASAN 1
#endif
#endif

namespace {

using quarn::test::ScopedEnvironment;
using quarn::test::TempDir;

constexpr std::size_t kManyPoints = 4'000'000;
constexpr std::size_t kFewPoints = 1000;
constexpr long long kMiB = 1024 * 1024;

CString Name(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

long long PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<long long>(usage.ru_maxrss) * 1024;
}

long long AddressSpaceBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  statm >> pages;
  return pages * ::sysconf(_SC_PAGESIZE);
}

class OpenMemoryBudget : public testing::Test {
 protected:
  OpenMemoryBudget() {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
    env.Set("QUARN_TEMP_DIR", dir.path().string());
    // Each limited open runs in a child started afresh, not forked from a
    // process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }

  // What the child's open came to, as one line the parent matches.
  static void Report(const char* outcome) {
    std::fprintf(stderr, "%s\n", outcome);
    std::fflush(stderr);
  }

  // Opens many (which must fail with 16 and leave the document empty), then
  // few (which must open whole), in this process; exits 0 when all held.
  void OpenManyThenFew(long long mostGrowth) {
    const auto document = KxMakeObject<CQUARNDataBase>();
    const long long before = PeakResidentBytes();
    const auto started = std::chrono::steady_clock::now();
    const int opened = document->OpenFileGuarded(Name(many), 0, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long long growth = PeakResidentBytes() - before;
    char line[256];
    std::snprintf(line, sizeof line, "opened %d error %ld entities %lld seconds %.1f growth %lld MiB", opened,
                  static_cast<long>(document->GetFileError()),
                  static_cast<long long>(document->GetModelEntities().GetCount()), seconds, growth / kMiB);
    Report(line);
    if (opened != 0 || document->GetFileError() != KX_ERR_FILE_MEMALLOC) std::_Exit(1);
    if (document->GetModelEntities().GetCount() != 0 || !document->GetFileName().IsEmpty()) std::_Exit(2);
    if (seconds > 10.0) std::_Exit(3);
    if (mostGrowth > 0 && growth > mostGrowth) std::_Exit(4);
    if (!document->OpenFileGuarded(Name(few), 0, 0)) std::_Exit(5);
    if (document->GetModelEntities().GetCount() != static_cast<INT_PTR>(kFewPoints)) std::_Exit(6);
    std::_Exit(0);
  }

  // The same with the process's address space limited to room bytes.
  void OpenManyThenFewWithin(long long room) {
    const rlimit limit{static_cast<rlim_t>(room), static_cast<rlim_t>(room)};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(7);
    OpenManyThenFew(0);
  }

  void WriteFixtures() {
    quarn::test::WriteManyPointsDrawing(many, kManyPoints);
    quarn::test::WriteManyPointsDrawing(few, kFewPoints);
  }

  TempDir dir;
  ScopedEnvironment env;
  std::filesystem::path many = dir / "many.qnw";
  std::filesystem::path few = dir / "few.qnw";
};

TEST_F(OpenMemoryBudget, TheFixtureIsSmallAndHoldsWhatItSays) {
  WriteFixtures();
  EXPECT_LT(std::filesystem::file_size(many), 1024 * 1024);
  const auto document = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(document->OpenFileGuarded(Name(few), 0, 0)) << document->GetFileError();
  EXPECT_EQ(static_cast<INT_PTR>(kFewPoints), document->GetModelEntities().GetCount());
  EXPECT_EQ(3, document->GetMajorVersion());
  // Enough points for repeated blocks of the stream and a rest: the stream
  // as made is whole, and every point in it reads.
  constexpr std::size_t kSomePoints = 2 * 24966 + 7;
  quarn::test::WriteManyPointsDrawing(dir / "some.qnw", kSomePoints);
  ASSERT_TRUE(document->OpenFileGuarded(Name(dir / "some.qnw"), 0, 0)) << document->GetFileError();
  EXPECT_EQ(static_cast<INT_PTR>(kSomePoints), document->GetModelEntities().GetCount());
}

TEST_F(OpenMemoryBudget, AnOpenThatWouldPassTheBudgetStopsThereWithTheMemoryError) {
  WriteFixtures();
  constexpr long long kBudgetMiB = 64;
  env.Set("QUARN_OPEN_MEMORY_LIMIT", std::to_string(kBudgetMiB));
  // The budget counts the objects and lists; the rest of what they hold and
  // the inflating stream come on top, within the same order. Under
  // AddressSanitizer freed memory stays in quarantine, so the peak says
  // nothing there.
#if defined(QUARN_TEST_ASAN)
  constexpr long long kMostGrowth = 0;
#else
  constexpr long long kMostGrowth = 2 * kBudgetMiB * kMiB;
#endif
  EXPECT_EXIT(OpenManyThenFew(kMostGrowth), testing::ExitedWithCode(0), "error 16 entities 0");
}

TEST_F(OpenMemoryBudget, AnOpenThatRunsOutOfAddressSpaceEndsInTheMemoryErrorAndTheNextOpenWorks) {
#if defined(QUARN_TEST_ASAN)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves; the budget test "
                  "takes the same road through a refused allocation";
#else
  WriteFixtures();
  // No budget stops this open before the system does.
  env.Set("QUARN_OPEN_MEMORY_LIMIT", "1000000");
  const long long room = AddressSpaceBytes() + 384 * kMiB;
  EXPECT_EXIT(OpenManyThenFewWithin(room), testing::ExitedWithCode(0), "error 16 entities 0");
#endif
}

}  // namespace
