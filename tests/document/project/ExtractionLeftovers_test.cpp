// Where a project is unpacked and what stays of it: a private folder beside
// the project (in the temporary folder when the project's folder takes no
// new entries), marked as this process's while the drawing holds it and
// gone, mark and all, when the drawing lets it go or the open fails. What a
// process killed while it held one left is known by its mark and cleared by
// the next open or save of the same project, whatever its number.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/project/ProjectFile.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

namespace fs = std::filesystem;
using quarn::test::ScopedEnvironment;
using quarn::test::TempDir;

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

std::set<std::string> Tree(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.insert(entry.path().lexically_relative(root).string());
  }
  return names;
}

std::string Mark(pid_t process) { return ".qnwork-" + std::to_string(process); }

// The id of a process that has ended: a child that exits at once.
pid_t GoneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// An extraction folder as a process killed while it held the drawing
// leaves it.
void LeftExtraction(const fs::path& folder, pid_t process) {
  fs::create_directory(folder);
  std::ofstream(folder / Mark(process)) << "";
  std::ofstream(folder / "plan.qnw") << "unpacked";
}

class ExtractionLeftovers : public testing::Test {
 protected:
  ExtractionLeftovers() {
    KxRegisterAnnotationClasses();
    fs::create_directory(temp / "tmp");
    env.Set("QUARN_TEMP_DIR", (temp / "tmp").string());
    fs::create_directory(projects);
    auto drawing = KxMakeObject<CQUARNDataBase>();
    drawing->NewDocument(true, false, false);
    drawing->SetFileName(Name(projects / "plan.qnb"));
    EXPECT_NE(0, SaveProjectFile(*drawing, Name(project))) << drawing->GetFileError();
  }

  int Open(CQUARNDataBase& document) { return document.OpenFileGuarded(Name(project), 0, 0); }

  TempDir temp;
  ScopedEnvironment env;
  fs::path projects = temp / "projects";
  fs::path project = projects / "plan.qnj";
  std::string own = Mark(::getpid());
};

TEST_F(ExtractionLeftovers, TheFolderIsMarkedWhileHeldAndGoesWithTheDrawing) {
  auto document = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(1, Open(*document)) << document->GetFileError();
  EXPECT_EQ(Name(projects / "plan_0"), KxFileRoads::Of(*document).GetUnpackedFiles().folder);
  EXPECT_EQ((std::set<std::string>{"plan.qnj", "plan_0", "plan_0/plan.qnw", "plan_0/" + own}), Tree(projects));
  struct stat status {};
  ASSERT_EQ(0, ::stat((projects / "plan_0").c_str(), &status));
  EXPECT_EQ(0700u, status.st_mode & 07777);
  document->NewDocument(true, false, false);
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), Tree(projects));
  EXPECT_TRUE(Tree(temp / "tmp").empty());
}

TEST_F(ExtractionLeftovers, AFailedOpenLeavesNothing) {
  // A drawing whose member cannot be read: the project's bytes cut short.
  const auto size = fs::file_size(project);
  fs::resize_file(project, size - 8);
  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(0, Open(*document));
  EXPECT_EQ(KX_ERR_FILE_UNCOMPRESSERROR, document->GetFileError());
  EXPECT_EQ(0, document->GetModelEntities().GetCount());
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), Tree(projects));
  EXPECT_TRUE(Tree(temp / "tmp").empty());
}

TEST_F(ExtractionLeftovers, WhatAKilledProcessLeftIsClearedByTheNextOpenOrSave) {
  const pid_t gone = GoneProcess();
  for (const bool save : {false, true}) {
    // Its folders, with a gap between them; one of a running process, one
    // that is no extraction of this project, and another project's stay.
    LeftExtraction(projects / "plan_0", gone);
    LeftExtraction(projects / "plan_2", gone);
    LeftExtraction(projects / "plan_3", ::getppid());
    LeftExtraction(projects / "plan_x", gone);
    LeftExtraction(projects / "other_0", gone);
    auto document = KxMakeObject<CQUARNDataBase>();
    if (save) {
      document->NewDocument(true, false, false);
      ASSERT_NE(0, SaveProjectFile(*document, Name(project))) << document->GetFileError();
    } else {
      ASSERT_EQ(1, Open(*document)) << document->GetFileError();
      EXPECT_EQ(Name(projects / "plan_0"), KxFileRoads::Of(*document).GetUnpackedFiles().folder);
      document->NewDocument(true, false, false);
    }
    EXPECT_EQ((std::set<std::string>{"plan.qnj", "plan_3", "plan_3/plan.qnw", "plan_3/" + Mark(::getppid()), "plan_x",
                                     "plan_x/plan.qnw", "plan_x/" + Mark(gone), "other_0", "other_0/plan.qnw",
                                     "other_0/" + Mark(gone)}),
              Tree(projects))
        << (save ? "save" : "open");
    for (const char* kept : {"plan_3", "plan_x", "other_0"}) fs::remove_all(projects / kept);
  }
}

TEST_F(ExtractionLeftovers, AProjectInAFolderThatTakesNoEntriesIsUnpackedInTheTemporaryFolder) {
  fs::permissions(projects, fs::perms::owner_read | fs::perms::owner_exec);
  auto document = KxMakeObject<CQUARNDataBase>();
  const int opened = Open(*document);
  const std::set<std::string> beside = Tree(projects);
  const std::set<std::string> aside = Tree(temp / "tmp");
  const CString folder = KxFileRoads::Of(*document).GetUnpackedFiles().folder;
  document->NewDocument(true, false, false);
  const std::set<std::string> afterwards = Tree(temp / "tmp");
  fs::permissions(projects, fs::perms::owner_all);
  ASSERT_EQ(1, opened) << document->GetFileError();
  EXPECT_EQ(Name(temp / "tmp" / "plan_0"), folder);
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), beside);
  EXPECT_EQ((std::set<std::string>{"plan_0", "plan_0/plan.qnw", "plan_0/" + own}), aside);
  EXPECT_TRUE(afterwards.empty());
}

}  // namespace
