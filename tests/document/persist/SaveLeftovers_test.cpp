// What a save killed mid-way leaves behind: its temporary file beside the
// target and a project's package folder. Their names say which process made
// them, a later save clears those whose process is gone, and nothing of a
// running process, of another target or of anyone else is touched.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/persist/FileReplacement.h"
#include "document/project/ProjectFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using quarn::test::TempDir;

class AnnotationClasses : public ::testing::Environment {
 public:
  void SetUp() override { KxRegisterAnnotationClasses(); }
};
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new AnnotationClasses);

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

void Touch(const fs::path& path) { std::ofstream(path) << "left"; }

std::set<std::string> Tree(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.insert(fs::relative(entry.path(), root).string());
  }
  return names;
}

// The id of a process that has ended: a child that exits at once.
pid_t GoneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

std::string Pid(pid_t process) { return std::to_string(process); }

// A package folder as a save killed mid-way leaves it: its process's mark
// and the drawing it had packaged.
void LeftPackageFolder(const fs::path& folder, const std::string& process, const char* drawing) {
  fs::create_directory(folder);
  Touch(folder / (".qnwork-" + process));
  Touch(folder / drawing);
}

KxObjectRef<CQUARNDataBase> Drawing(int major, int minor) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(major, minor);
  return document;
}

TEST(SaveLeftovers, TheTemporaryNameCarriesTheTargetAndTheProcess) {
  TempDir dir;
  const kxfile::FileReplacement replacement(Name(dir / "plan.qnb"));
  const std::string name = replacement.GetTemporaryPath().filename().string();
  const std::string prefix = ".plan.qnb.qnsave-" + Pid(::getpid()) + "-";
  EXPECT_EQ(prefix, name.substr(0, prefix.size())) << name;
  EXPECT_EQ(".tmp", name.substr(name.size() - 4)) << name;
  EXPECT_EQ(prefix.size() + 12 + 4, name.size()) << name;  // twelve hexadecimal digits
  EXPECT_EQ(dir.path(), replacement.GetTemporaryPath().parent_path());
}

TEST(SaveLeftovers, ASaveRemovesTheTemporariesOfItsTargetWhoseProcessIsGone) {
  const std::string gone = Pid(GoneProcess());
  const std::string running = Pid(::getpid());
  for (const char* target : {"plan.qnb", "plan.qnw", "old.qnb"}) {
    SCOPED_TRACE(target);
    TempDir dir;
    const std::string own = std::string(".") + target + ".qnsave-";
    const std::set<std::string> kept = {
        own + running + "-00000000000A.tmp",                // a save still running
        ".other.qnb.qnsave-" + gone + "-00000000000B.tmp",  // another target's
        own + "x" + gone + "-00000000000C.tmp",             // no process id
        own + gone + "-00000000000D.tmp.bak",               // another suffix
        own + gone + "-link.tmp",                           // a link, not a file
        own + gone + "-folder.tmp",                         // a folder
    };
    for (const std::string& name : kept) Touch(dir / name);
    fs::remove(dir / (own + gone + "-link.tmp"));
    fs::create_symlink(dir / "elsewhere", dir / (own + gone + "-link.tmp"));
    fs::remove(dir / (own + gone + "-folder.tmp"));
    fs::create_directory(dir / (own + gone + "-folder.tmp"));
    Touch(dir / (own + gone + "-00000000000E.tmp"));
    Touch(dir / (own + gone + ".tmp"));

    const std::string name(target);
    auto document = name == "old.qnb" ? Drawing(3, 5) : Drawing(5, 1);
    ASSERT_TRUE(document->SaveFile(Name(dir / target)));

    std::set<std::string> expected = kept;
    expected.insert(target);
    EXPECT_EQ(expected, Tree(dir.path()));
  }
}

TEST(SaveLeftovers, AFailedSaveLeavesNoTemporaryOfItsOwn) {
  TempDir dir;
  auto document = Drawing(5, 1);
  fs::create_directory(dir / "plan.qnb");  // a folder takes no file
  EXPECT_FALSE(document->SaveFile(Name(dir / "plan.qnb")));
  EXPECT_EQ((std::set<std::string>{"plan.qnb"}), Tree(dir.path()));
}

TEST(SaveLeftovers, APackageFolderLeftByADeadSaveIsClearedAndItsNameUsedAgain) {
  const std::string gone = Pid(GoneProcess());
  TempDir dir;
  LeftPackageFolder(dir / "p_0", gone, "p.qnw");
  CString folder;
  ASSERT_TRUE(MakePackageFolder(Name(dir / "p.qnj"), folder));
  EXPECT_EQ(Name(dir / "p_0"), folder);
  // Only the new save's own mark is in it.
  EXPECT_EQ((std::set<std::string>{"p_0", "p_0/.qnwork-" + Pid(::getpid())}), Tree(dir.path()));
  // The same holds for the folder a read unpacks into, marked the same way.
  fs::remove_all(dir / "p_0");
  fs::create_directory(dir / "p_0");
  Touch(dir / "p_0" / (".qnwork-" + gone));
  ASSERT_TRUE(MakeExtractionFolder(Name(dir / "p.qnj"), folder));
  EXPECT_EQ(Name(dir / "p_0"), folder);
  EXPECT_EQ((std::set<std::string>{"p_0", "p_0/.qnwork-" + Pid(::getpid())}), Tree(dir.path()));
}

TEST(SaveLeftovers, FoldersOfRunningSavesAndOfOthersAreNeverCleared) {
  const std::string gone = Pid(GoneProcess());
  TempDir dir;
  // A running save (this process), one marked by a running and a gone
  // process, a folder without a mark (anyone else's), and a link to a marked folder.
  fs::create_directory(dir / "p_0");
  Touch(dir / "p_0" / (".qnwork-" + Pid(::getpid())));
  fs::create_directory(dir / "p_1");
  Touch(dir / "p_1" / (".qnwork-" + gone));
  Touch(dir / "p_1" / (".qnwork-" + Pid(::getpid())));
  fs::create_directory(dir / "p_2");
  Touch(dir / "p_2" / "p.qnw");
  fs::create_directory(dir / "dead");
  Touch(dir / "dead" / (".qnwork-" + gone));
  fs::create_directory_symlink(dir / "dead", dir / "p_3");
  const std::set<std::string> before = Tree(dir.path());
  CString folder;
  ASSERT_TRUE(MakePackageFolder(Name(dir / "p.qnj"), folder));
  EXPECT_EQ(Name(dir / "p_4"), folder);
  std::set<std::string> expected = before;
  expected.insert({"p_4", "p_4/.qnwork-" + Pid(::getpid())});
  EXPECT_EQ(expected, Tree(dir.path()));
}

TEST(SaveLeftovers, AProjectSaveAfterADeadOneLeavesOnlyTheProject) {
  const std::string gone = Pid(GoneProcess());
  TempDir dir;
  LeftPackageFolder(dir / "plan_0", gone, "plan.qnw");
  auto drawing = Drawing(5, 1);
  drawing->SetFileName(Name(dir / "plan.qnb"));
  ASSERT_NE(0, SaveProjectFile(*drawing, Name(dir / "plan.qnj"))) << drawing->GetFileError();
  EXPECT_EQ((std::set<std::string>{"plan.qnj"}), Tree(dir.path()));
}

}  // namespace
