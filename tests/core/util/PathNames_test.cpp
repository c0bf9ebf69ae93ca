/*
 * Checks the cutting of paths into folder, title, drive, name and extension by text alone, with
 * both separators accepted. One function returns its result, while the others write through their
 * arguments, which may be the input itself.
 */
#include "core/util/PathNames.h"

#include <gtest/gtest.h>

namespace {

struct FolderCase {
  const char* path;
  BOOL drop;
  const char* folder;
};

// The cut falls after the last separator of either kind, and the flag decides whether that
// separator stays. So "/x" gives "/" or the empty text, and a bare file name has no folder.
TEST(PathNames, GetFolderCutsAtTheLaterOfBothSeparators) {
  for (const FolderCase& c :
       {FolderCase{"C:\\dir/sub\\file.qnb", FALSE, "C:\\dir/sub\\"},
        FolderCase{"C:\\dir/sub\\file.qnb", TRUE, "C:\\dir/sub"},
        FolderCase{"C:\\dir\\sub/file.qnb", FALSE, "C:\\dir\\sub/"}, FolderCase{"/usr/share/x", TRUE, "/usr/share"},
        FolderCase{"/x", TRUE, ""}, FolderCase{"/x", FALSE, "/"}, FolderCase{"file.qnb", FALSE, ""},
        FolderCase{"", TRUE, ""}}) {
    EXPECT_EQ(CString(c.folder), KxGetFolder(CString(c.path), c.drop)) << c.path << " " << c.drop;
  }
}

struct TitleCase {
  const char* path;
  BOOL dropExtension;
  const char* title;
};

// Only the last extension goes: "archive.tar.gz" becomes "archive.tar". A path ending in a
// separator has an empty title.
TEST(PathNames, GetFileTitleKeepsTheNameAndOptionallyDropsTheExtension) {
  for (const TitleCase& c :
       {TitleCase{"C:\\a\\Brick.bmp", FALSE, "Brick.bmp"}, TitleCase{"C:\\a/b\\Brick.bmp", TRUE, "Brick"},
        TitleCase{"dir/archive.tar.gz", TRUE, "archive.tar"}, TitleCase{"noext", TRUE, "noext"},
        TitleCase{"folder\\", FALSE, ""}, TitleCase{"plain.shx", FALSE, "plain.shx"}}) {
    CString path(c.path);
    // The path is replaced in place by its title.
    KxGetFileTitle(path, c.dropExtension);
    EXPECT_EQ(CString(c.title), path) << c.path;
  }
}

struct SplitCase {
  const char* path;
  const char* drive;
  const char* folder;
  const char* name;
  const char* extension;
};

// With "C:\dir.old\file" the last dot gives the extension ".old\file"; what remains, "C:\dir",
// then splits into "C:", "\" and "dir". Joined again, the four parts give back the input.
TEST(PathNames, SplitPathCutsExtensionFirstThenDriveAndFolder) {
  for (const SplitCase& c : {
           SplitCase{"C:\\dir\\file.qnb", "C:", "\\dir\\", "file", ".qnb"},
           SplitCase{"C:\\dir/sub\\file.qnb", "C:", "\\dir/sub\\", "file", ".qnb"},
           // The extension is taken from the whole path, so a dot in a folder wins.
           SplitCase{"C:\\dir.old\\file", "C:", "\\", "dir", ".old\\file"},
           SplitCase{"/home/u/a.b.c", "", "/home/u/", "a.b", ".c"},
           SplitCase{"name", "", "", "name", ""},
           SplitCase{"D:name.txt", "D:", "", "name", ".txt"},
           SplitCase{"", "", "", "", ""},
       }) {
    // Stale contents show that parts missing from the path are cleared, not left alone.
    CString drive(u"stale"), folder(u"stale"), name(u"stale"), extension(u"stale");
    KxSplitPath(CString(c.path), drive, folder, name, extension);
    EXPECT_EQ(CString(c.drive), drive) << c.path;
    EXPECT_EQ(CString(c.folder), folder) << c.path;
    EXPECT_EQ(CString(c.name), name) << c.path;
    EXPECT_EQ(CString(c.extension), extension) << c.path;
  }
}

TEST(PathNames, SplitPathMayWriteIntoItsOwnInput) {
  CString path(u"C:\\dir\\file.qnb");
  CString drive, folder, extension;
  // The path is both the source and the name output. The folder and extension must come from the
  // old text, so writing the name too early would lose them.
  KxSplitPath(path, drive, folder, path, extension);
  EXPECT_EQ(CString(u"file"), path);
  EXPECT_EQ(CString(u"\\dir\\"), folder);
  EXPECT_EQ(CString(u".qnb"), extension);
}

}  // namespace
