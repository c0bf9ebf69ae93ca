// What a save may replace: only a regular file its user may write. A
// folder, a device, a pipe or a socket under the name is refused with
// access denied and stays what it was; a file without write permission is
// refused as read-only, byte for byte as it was; a link is followed and
// stays a link; a replaced file keeps its mode, owner and group. A full
// disk is the same error in every form. Every case runs through every
// writer: the header form plain and compressed, the bare forms, the project.
// The outside writers (the DXF, DWG and DGN converters, the XML server, the
// host's conversion of the other kinds, the SVG and DWF exports) write by the
// name themselves, so the refusals run through them too: the host must never
// be asked to write into what may not be replaced.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/roads/FileErrorOf.h"
#include "entities/EntityClasses.h"
#include "entities/point/Point.h"
#include "platform/com/Bstr.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

namespace fs = std::filesystem;
using quarn::test::ScopedEnvironment;
using quarn::test::TempDir;

struct Writer {
  const char* name;
  LONG code;  // the SaveAs version code
};
constexpr Writer kWriters[] = {
    {"plain.qnb", 501}, {"packed.qnw", 501}, {"bare.qnb", 305}, {"bare.qnw", 305}, {"project.qnj", 100}};

// The roads whose file another writer makes: SaveAs, or ExportToFile
// (export); with a host to convert, all but the XML server's write.
struct OutsideWriter {
  const char* name;
  LONG code;  // SaveAs's version code, or ExportToFile's file version
  bool exported;
  LONG errorWhenFit;  // the result for a regular, writable target
};
constexpr OutsideWriter kOutsideWriters[] = {
    {"drawing.dxf", 7, false, KX_ERR_FILE_NONE},   {"drawing.dwg", 8, false, KX_ERR_FILE_NONE},
    {"drawing.dgn", 8, false, KX_ERR_FILE_NONE},   {"drawing.svg", 100, false, KX_ERR_FILE_NONE},
    {"drawing.abc", 100, false, KX_ERR_FILE_NONE}, {"drawing.xml", 100, false, KX_ERR_FILE_UNSUPPORTEDFILETYPE},
    {"exported.svg", 406, true, KX_ERR_FILE_NONE}, {"exported.dwf", 406, true, KX_ERR_FILE_NONE},
    {"exported.dxf", 7, true, KX_ERR_FILE_NONE},
};

// A host that converts by writing the target itself, as a host does: through
// a link, truncating what is there. It never waits on a pipe.
class ConvertingHost : public quarn::test::RecordingControl {
 public:
  bool ConvertByHost(CString& /*source*/, CString& target, LONG /*version*/, CString& /*saved*/) override {
    asked.push_back(target.ToUtf8());
    const int descriptor = ::open(target.ToUtf8().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = ::write(descriptor, "converted", 9) == 9;
    return ::close(descriptor) == 0 && written;
  }
  std::vector<std::string> asked;
};

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Tree(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.insert(entry.path().lexically_relative(root).string());
  }
  return names;
}

class SaveTargets : public testing::Test {
 protected:
  SaveTargets() {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
    fs::create_directory(dir / "tmp");
    env.Set("QUARN_TEMP_DIR", (dir / "tmp").string());
    document->NewDocument(true, false, false);
    auto* point = new CKxPoint(KxPoint3d{1.0, 2.0, 3.0});
    point->SetDocument(document.get());
    document->GetModelEntities().Add(point);
  }

  // SaveAs's result and FileError.
  std::pair<int, LONG> Save(const fs::path& target, LONG code) {
    BSTR name = SysAllocString(Name(target).GetString());
    VARIANT_BOOL saved = 0;
    document->GetDocumentInterface().SaveAs(name, static_cast<KxConstFileVer>(code), &saved);
    SysFreeString(name);
    return {saved != 0 ? 1 : 0, document->GetFileError()};
  }

  // The result and FileError of the outside writer's road, with the host
  // converting.
  std::pair<int, LONG> Write(const fs::path& target, const OutsideWriter& writer) {
    document->SetControl(&host);
    std::pair<int, LONG> outcome;
    if (writer.exported) {
      document->SetFileError(KX_ERR_FILE_NONE);
      VARIANT_BOOL written = 0;
      VARIANT none;
      VariantInit(&none);
      EXPECT_EQ(S_OK, document->GetDocumentInterface().ExportToFile(CBstr(Name(target).View()).get(), writer.code, none,
                                                                    &written));
      outcome = {written != 0 ? 1 : 0, document->GetFileError()};
    } else {
      outcome = Save(target, writer.code);
    }
    document->SetControl(nullptr);
    return outcome;
  }

  TempDir dir;
  ScopedEnvironment env;
  ConvertingHost host;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

struct Kind {
  const char* what;
  void (*make)(const fs::path&);
  bool (*still)(const fs::path&);
};
const Kind kNoRegularFiles[] = {
    {"folder", [](const fs::path& p) { fs::create_directory(p); },
     [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
    {"pipe", [](const fs::path& p) { ASSERT_EQ(0, ::mkfifo(p.c_str(), 0644)); },
     [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
    {"socket",
     [](const fs::path& p) {
       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
       ASSERT_EQ(0, ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address)) << p;
       ::close(s);
     },
     [](const fs::path& p) { return fs::is_socket(fs::symlink_status(p)); }},
    {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
     [](const fs::path& p) {
       return fs::is_symlink(fs::symlink_status(p)) && fs::read_symlink(p) == "/dev/null" &&
              fs::is_character_file(fs::status("/dev/null"));
     }},
};

TEST_F(SaveTargets, WhatIsNoRegularFileIsRefusedAndStaysWhatItWas) {
  for (const Kind& kind : kNoRegularFiles) {
    for (const Writer& writer : kWriters) {
      TempDir folder;
      // Socket paths are short: the folder's own name is long enough.
      const fs::path target = folder / writer.name;
      kind.make(target);
      const std::set<std::string> before = Tree(folder.path());
      EXPECT_EQ(std::make_pair(0, LONG{KX_ERR_FILE_ACCESSDENIED}), Save(target, writer.code))
          << kind.what << " " << writer.name;
      EXPECT_TRUE(kind.still(target)) << kind.what << " " << writer.name;
      EXPECT_EQ(before, Tree(folder.path())) << kind.what << " " << writer.name;
    }
  }
}

TEST_F(SaveTargets, AFileWithoutWritePermissionIsReadOnlyAndKeptAsItWas) {
  for (const Writer& writer : kWriters) {
    TempDir folder;
    const fs::path target = folder / writer.name;
    std::ofstream(target) << "the drawing as it was";
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(std::make_pair(0, LONG{KX_ERR_FILE_READONLY}), Save(target, writer.code)) << writer.name;
    EXPECT_EQ("the drawing as it was", ReadAll(target)) << writer.name;
    EXPECT_EQ(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::status(target).permissions())
        << writer.name;
    EXPECT_EQ((std::set<std::string>{writer.name}), Tree(folder.path())) << writer.name;
    // Once writable, the same save goes through.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(std::make_pair(1, LONG{KX_ERR_FILE_NONE}), Save(target, writer.code)) << writer.name;
    EXPECT_NE("the drawing as it was", ReadAll(target)) << writer.name;
  }
}

TEST_F(SaveTargets, TheOutsideWritersAreNeverHandedWhatIsNoRegularFile) {
  for (const Kind& kind : kNoRegularFiles) {
    for (const OutsideWriter& writer : kOutsideWriters) {
      TempDir folder;
      const fs::path target = folder / writer.name;
      kind.make(target);
      const std::set<std::string> before = Tree(folder.path());
      host.asked.clear();
      EXPECT_EQ(std::make_pair(0, LONG{KX_ERR_FILE_ACCESSDENIED}), Write(target, writer))
          << kind.what << " " << writer.name;
      EXPECT_TRUE(host.asked.empty()) << kind.what << " " << writer.name;
      EXPECT_TRUE(kind.still(target)) << kind.what << " " << writer.name;
      EXPECT_EQ(before, Tree(folder.path())) << kind.what << " " << writer.name;
    }
  }
}

TEST_F(SaveTargets, TheOutsideWritersLeaveAFileWithoutWritePermissionAsItWas) {
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const OutsideWriter& writer : kOutsideWriters) {
    TempDir folder;
    const fs::path target = folder / writer.name;
    std::ofstream(target) << "the drawing as it was";
    fs::permissions(target, readOnly);
    host.asked.clear();
    EXPECT_EQ(std::make_pair(0, LONG{KX_ERR_FILE_READONLY}), Write(target, writer)) << writer.name;
    EXPECT_TRUE(host.asked.empty()) << writer.name;
    EXPECT_EQ("the drawing as it was", ReadAll(target)) << writer.name;
    EXPECT_EQ(readOnly, fs::status(target).permissions()) << writer.name;
    EXPECT_EQ((std::set<std::string>{writer.name}), Tree(folder.path())) << writer.name;
    // Once writable, the writer is called again: the host writes it, the
    // XML server is not there.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    const bool writes = writer.errorWhenFit == KX_ERR_FILE_NONE;
    EXPECT_EQ(std::make_pair(writes ? 1 : 0, writer.errorWhenFit), Write(target, writer)) << writer.name;
    EXPECT_EQ(writes ? "converted" : "the drawing as it was", ReadAll(target)) << writer.name;
  }
}

TEST_F(SaveTargets, ALinkIntoAnotherFolderStaysALinkAndItsFileIsReplacedThere) {
  for (const Writer& writer : kWriters) {
    TempDir links;
    TempDir files;
    const fs::path real = files / writer.name;
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, links / writer.name);
    EXPECT_EQ(std::make_pair(1, LONG{KX_ERR_FILE_NONE}), Save(links / writer.name, writer.code)) << writer.name;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(links / writer.name))) << writer.name;
    EXPECT_EQ(real, fs::read_symlink(links / writer.name)) << writer.name;
    EXPECT_NE("old", ReadAll(real)) << writer.name;
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::status(real).permissions())
        << writer.name;
    EXPECT_EQ((std::set<std::string>{writer.name}), Tree(links.path())) << writer.name;
    EXPECT_EQ((std::set<std::string>{writer.name}), Tree(files.path())) << writer.name;
  }
}

TEST_F(SaveTargets, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file another owner";
  constexpr uid_t kOwner = 4321;
  constexpr gid_t kGroup = 5432;
  for (const Writer& writer : kWriters) {
    TempDir folder;
    const fs::path target = folder / writer.name;
    std::ofstream(target) << "old";
    ASSERT_EQ(0, ::chown(target.c_str(), kOwner, kGroup));
    ASSERT_EQ(0, ::chmod(target.c_str(), 0640));
    EXPECT_EQ(std::make_pair(1, LONG{KX_ERR_FILE_NONE}), Save(target, writer.code)) << writer.name;
    struct stat after {};
    ASSERT_EQ(0, ::stat(target.c_str(), &after));
    EXPECT_EQ(kOwner, after.st_uid) << writer.name;
    EXPECT_EQ(kGroup, after.st_gid) << writer.name;
    EXPECT_EQ(0640u, after.st_mode & 07777) << writer.name;
  }
}

// A file-size limit stands for a full disk (the system reports both as no
// room): run in a child, where the limit cannot reach this process.
TEST_F(SaveTargets, AFullDiskIsTheSameErrorInEveryForm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Enough points that no form fits in the room left.
  for (int i = 0; i < 2000; ++i) {
    auto* point = new CKxPoint(KxPoint3d{i * 1.5, i * 0.25, -i * 2.0});
    point->SetDocument(document.get());
    document->GetModelEntities().Add(point);
  }
  const auto saveAll = [&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &room) != 0) std::_Exit(9);
    std::string outcome;
    for (const Writer& writer : kWriters) {
      TempDir folder;
      const fs::path target = folder / writer.name;
      std::ofstream(target) << "the drawing as it was";
      const auto [saved, error] = Save(target, writer.code);
      const bool kept =
          ReadAll(target) == "the drawing as it was" && Tree(folder.path()) == std::set<std::string>{writer.name};
      outcome += std::string(writer.name) + " " + std::to_string(saved) + " " + std::to_string(error) +
                 (kept ? " kept; " : " changed; ");
    }
    std::fprintf(stderr, "%s\n", outcome.c_str());
    std::_Exit(0);
  };
  // Whatever name the roads give a full disk, every form gives the same.
  const std::string full = std::to_string(KxFileErrorOfCause(CFileException::diskFull));
  std::string expected;
  for (const Writer& writer : kWriters) expected += std::string(writer.name) + " 0 " + full + " kept; ";
  EXPECT_EXIT(saveAll(), testing::ExitedWithCode(0), expected);
}

}  // namespace
