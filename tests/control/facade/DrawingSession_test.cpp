// The host's entry points into the component: the sample drawing saved and
// opened again, the file errors of failed roads, and the summary.

#include "control/facade/DrawingSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Drives KxDrawingSession through real files in a temporary directory that belongs to one test.
// SavedSample writes a file with a session of its own, so what the fixture's session later opens
// and summarises has come from disk. Failures arrive as an optional file error, where an empty
// optional means success, and as a reason text kept in the session until the next road. One test
// counts directory entries instead, to see that unpacked files go away.
class DrawingSession : public testing::Test {
 protected:
  // The body runs once the members are built, so temp already has its directory when the variable
  // is pointed at it.
  DrawingSession() { environment.Set("QUARN_TEMP_DIR", temp.path().string()); }
  std::string Path(const char* name) const { return (temp / name).string(); }
  std::string SavedSample(const char* name, const KxNativeVersion& version = KxNativeVersion{}) {
    KxDrawingSession sample;
    sample.MakeSample();
    // A failed save is recorded here but does not stop the test: the path is returned all the
    // same, and the caller's ASSERT on Open ends it.
    EXPECT_EQ(std::nullopt, sample.Save(Path(name), version)) << name;
    return Path(name);
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // session goes while the variable is still set, and the directory goes last.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment environment;
  KxDrawingSession session;
};

TEST_F(DrawingSession, TheSampleSavedAndOpenedAgainIsSummarised) {
  // 4.6 differs from the version a default save gives, whose major is 5 in the project test below,
  // so the numbers checked here must come from the version asked for.
  const std::string file = SavedSample("sample.qnw", KxNativeVersion{4, 6});
  ASSERT_EQ(std::nullopt, session.Open(file));
  const KxDrawingSummary summary = session.Summarize(file);
  EXPECT_EQ(file, summary.file);
  EXPECT_EQ(4, summary.major);
  EXPECT_EQ(6, summary.minor);
  ASSERT_TRUE(summary.header.has_value());
  EXPECT_TRUE(summary.header->headerForm);
  EXPECT_TRUE(summary.header->compressed);
  EXPECT_EQ(4, summary.header->major);
  EXPECT_EQ(6, summary.header->minor);
  ASSERT_EQ(3u, summary.layers.size());
  EXPECT_EQ("WALLS", summary.layers[1].name);
  ASSERT_EQ(3u, summary.layouts.size());
  EXPECT_EQ("Model", summary.layouts[0].name);
  EXPECT_EQ(7u, summary.layouts[0].entityCount);
  EXPECT_EQ(2u, summary.lights);
  EXPECT_EQ(1u, summary.pictures);
  EXPECT_FALSE(summary.modelExtents.empty);
  EXPECT_EQ(25.0, summary.modelExtents.max[2]);
}

// A host that leaves its drawings to the end of its process: the session
// that goes still removes what the project unpacked. Run in a child
// process, which the switch binds for good.
TEST_F(DrawingSession, ADrawingLeftToTheProcessEndStillRemovesWhatItUnpacked) {
  const std::string project = SavedSample("sample.qnj");
  // Counts the top level of the directory without descending, so an unpacked folder adds one
  // however much it holds.
  const auto entries = [&] {
    return std::distance(std::filesystem::directory_iterator(temp.path()), std::filesystem::directory_iterator());
  };
  // The baseline is the saved project by itself. A count still at 1 after Open therefore means
  // nothing was unpacked, and a count of 1 at the end means it was removed again.
  ASSERT_EQ(1, entries());
  // The exit code tells which step failed: 2 for the open or the unpacking, 3 for the entity
  // count, 1 for files left behind. std::_Exit runs no destructors, so the inner braces are what
  // ends the session before the last count.
  EXPECT_EXIT(
      {
        KxLeaveDrawingsToProcessEnd();
        {
          KxDrawingSession left;
          if (left.Open(project) || entries() == 1) std::_Exit(2);
          if (left.Summarize(project).layouts[0].entityCount != 7) std::_Exit(3);
        }
        std::_Exit(entries() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(DrawingSession, OnlyNativeFilesHaveAHeadToShow) {
  const std::string project = SavedSample("sample.qnj");
  ASSERT_EQ(std::nullopt, session.Open(project));
  EXPECT_FALSE(session.Summarize(project).header.has_value());
  // The version is still reported for a file without a head.
  EXPECT_EQ(5, session.Summarize(project).major);
}

TEST_F(DrawingSession, FailedRoadsGiveTheirFileError) {
  std::filesystem::create_directory(temp / "folder.qnb");
  // Version 5.1, the tag, and a preview longer than the file.
  const auto damaged = quarn::test::HexBytes(
      "05000000 01000000 FF FEFF 0D 5100 6100 7500 7200 6E00 6500 6C00 4600 6F00 7200 6D00 6100 7400 FFFFFF7F");
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before Open
  // reads them.
  std::ofstream(Path("damaged.qnb"), std::ios::binary)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  std::ofstream(Path("notes.abc")) << "notes";
  EXPECT_EQ(KxFileFailure(2), session.Open(Path("missing.qnb")));
  EXPECT_EQ(KxFileFailure(5), session.Open(Path("folder.qnb")));
  EXPECT_EQ(KxFileFailure(15), session.Open(Path("damaged.qnb")));
  EXPECT_EQ(KxFileFailure(18), session.Open(Path("notes.abc")));

  // None of the opens above succeeded, so the session is given a drawing before it is asked to
  // save.
  session.MakeSample();
  EXPECT_EQ(KxFileFailure(5), session.Save(Path("folder.qnb")));
  // Code 5 comes without a text; the reason is filled in for the missing writers below.
  EXPECT_EQ("", session.FailureReason());
  // Kinds no writer of this build takes say why; the next road forgets it.
  const std::pair<const char*, const char*> missing[] = {
      {"view.emf", "no EMF writer is part of this build"},
      {"out.abc", "no writer of this kind of file is installed"},
      {"out.xml", "no XML writer is installed"},
      {"out.dwg", "no DWG writer is installed"},
  };
  for (const auto& [name, reason] : missing) {
    EXPECT_EQ(KxFileFailure(18), session.Save(Path(name))) << name;
    EXPECT_EQ(reason, session.FailureReason()) << name;
    // A refused save must not leave an empty file under the name.
    EXPECT_FALSE(std::filesystem::exists(temp / name)) << name;
  }
  EXPECT_EQ(KxFileFailure(2), session.Open(Path("missing.qnb")));
  EXPECT_EQ("", session.FailureReason());
}

TEST_F(DrawingSession, AFailedOpenKeepsTheDrawingThatWasThere) {
  session.MakeSample();
  EXPECT_EQ(KxFileFailure(2), session.Open(Path("missing.qnb")));
  // The argument is just the name the summary carries, not a file to read; three layouts are what
  // the sample has.
  EXPECT_EQ(3u, session.Summarize("kept").layouts.size());
}

TEST_F(DrawingSession, VersionNamesAreTakenExactly) {
  EXPECT_EQ((KxNativeVersion{4, 6}), KxNativeVersionNamed("QNB406"));
  EXPECT_EQ((KxNativeVersion{3, 1}), KxNativeVersionNamed("QNB301"));
  for (const char* name : {"qnb406", "QNB4061", "QNB 406", "", "QNB502"}) {
    EXPECT_EQ(std::nullopt, KxNativeVersionNamed(name)) << name;
  }
}

}  // namespace
