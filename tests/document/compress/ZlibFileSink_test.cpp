/*
 * Checks that ZlibFileSink gathers its output apart from the destination and puts it under the
 * final name only in Finish. Create comes first and gives an empty optional for a name that cannot
 * take a file. Write calls and one Finish follow, after which both fail. A sink destroyed before
 * Finish must leave no trace, so the tests close a scope and then look at the folder.
 */
#include "document/compress/ZlibFileSink.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "document/compress/ZlibResult.h"
#include "tests/document/compress/ZlibTestData.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::Bytes;
using quarn::test::PathText;
namespace fs = std::filesystem;

const Bytes kPayload = {'n', 'e', 'w', ' ', 'b', 'y', 't', 'e', 's'};

TEST(ZlibFileSink, FinishPutsTheBytesInPlace) {
  const quarn::test::TempDir folder;
  quarn::test::WriteFile(folder / "out.bin", {'o', 'l', 'd'});
  {
    auto sink = ZlibFileSink::Create(PathText(folder / "out.bin"));
    ASSERT_TRUE(sink.has_value());
    EXPECT_EQ(kZlibOk, sink->Write(std::span(kPayload).first(3)));
    // The second write must append: three bytes, then the other six.
    EXPECT_EQ(kZlibOk, sink->Write(std::span(kPayload).subspan(3)));
    // Until the end the old file stays readable as it was.
    EXPECT_EQ((Bytes{'o', 'l', 'd'}), quarn::test::ReadFile(folder / "out.bin"));
    EXPECT_EQ(kZlibOk, sink->Finish());
  }
  // The sink is destroyed by now, which shows that its destructor does not take back a finished
  // file.
  EXPECT_EQ(kPayload, quarn::test::ReadFile(folder / "out.bin"));
  EXPECT_EQ((std::vector<std::string>{"out.bin"}), quarn::test::FolderEntries(folder.path()));
}

TEST(ZlibFileSink, AnUnfinishedSinkLeavesNothingBehind) {
  const quarn::test::TempDir folder;
  {
    auto sink = ZlibFileSink::Create(PathText(folder / "out.bin"));
    ASSERT_TRUE(sink.has_value());
    EXPECT_EQ(kZlibOk, sink->Write(kPayload));
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(ZlibFileSink, WritesAfterFinishFail) {
  const quarn::test::TempDir folder;
  auto sink = ZlibFileSink::Create(PathText(folder / "out.bin"));
  ASSERT_TRUE(sink.has_value());
  ASSERT_EQ(kZlibOk, sink->Finish());
  EXPECT_EQ(kZlibFileError, sink->Write(kPayload));
  EXPECT_EQ(kZlibFileError, sink->Finish());
  // The first Finish put an empty file in place, and the refused payload must not have reached it.
  EXPECT_TRUE(quarn::test::ReadFile(folder / "out.bin").empty());
}

TEST(ZlibFileSink, NamesThatCannotTakeAFileAreRefused) {
  const quarn::test::TempDir folder;
  fs::create_directory(folder / "sub");
  // The explicit length keeps the NUL inside the name. A system call would stop there and create a
  // file named a, which the folder listing below would reveal.
  const CString withNul = PathText(folder / "a") + CString(u"\0b", 2);
  for (const CString& name : {CString(), PathText(folder / "sub"), PathText(folder / "sub") + u"/",
                              PathText(folder / "missing" / "out.bin"), withNul}) {
    SCOPED_TRACE(name.ToUtf8());
    EXPECT_FALSE(ZlibFileSink::Create(name).has_value());
  }
  EXPECT_EQ((std::vector<std::string>{"sub"}), quarn::test::FolderEntries(folder.path()));
  EXPECT_TRUE(fs::is_empty(folder / "sub"));
}

// A bare file name lands in the current folder, and so does its temporary file.
TEST(ZlibFileSink, ABareNameUsesTheCurrentFolder) {
  const quarn::test::TempDir folder;
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  {
    auto sink = ZlibFileSink::Create(u"out.bin");
    // The current folder belongs to the whole process, so this block uses EXPECT and an if. A
    // failed ASSERT would return before the old folder is restored.
    EXPECT_TRUE(sink.has_value());
    if (sink) {
      EXPECT_EQ(kZlibOk, sink->Write(kPayload));
      EXPECT_EQ(kZlibOk, sink->Finish());
    }
  }
  fs::current_path(previous);
  EXPECT_EQ(kPayload, quarn::test::ReadFile(folder / "out.bin"));
}

}  // namespace
