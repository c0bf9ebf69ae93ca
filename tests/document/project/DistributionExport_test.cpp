// The distribution export: a drawing with a picture and an external
// reference unpacks into a folder from which it opens with both, the source
// document unchanged; a reference cycle packs each drawing once; nothing is
// written through a link out of the folder, nor into a pipe or read-only
// file; ExportToFile to a native name leaves the document's name, version
// and modified flag as they were.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/defaults/BlockTableServices.h"
#include "document/project/ProjectFile.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "platform/com/Bstr.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

CString Text(const fs::path& path) { return CString::FromUtf8(path.string()); }

// A 1 x 1, 24-bit bitmap file.
std::vector<BYTE> OnePixelBitmap() {
  // The file is 14 + 40 + 4 = 58 bytes long with pixels at 54. The single pixel takes 3 bytes,
  // stored blue, green, red, and is padded to 4 because bitmap rows end on a 4-byte boundary.
  return {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,    24,
          0,   0,   0,  0, 0, 0, 4, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0};
}

// A file that cannot be opened gives an empty vector, so comparing with expected contents also
// catches a missing file.
std::vector<BYTE> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the order of the array, which the tests compare as well. A variant that holds no string
// array gives an empty list, the same as an export that wrote nothing.
Names Listed(const VARIANT& files) {
  CStringArray names;
  Names out;
  if (!VariantToStringArray(files, names)) return out;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) out.push_back(names[i].ToUtf8());
  return out;
}

// Builds drawings, references and exports inside a temporary folder of its own. The control
// belongs to the fixture while the documents are locals of the tests, so a test that attaches it
// to a document detaches it again at its end.
class DistributionExport : public ::testing::Test {
 protected:
  // The drawing holds exactly one line, which lets ExpectPackedWhole recognise it later by an
  // entity count of 1.
  KxObjectRef<CQUARNDataBase> NewDrawing(bool withControl) {
    auto document = KxMakeObject<CQUARNDataBase>();
    if (withControl) document->SetControl(&control);
    document->NewDocument(true, false, false);
    document->GetModelEntities().Add(new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{4, 2, 0}));
    return document;
  }

  // Only marks the block as an external reference and records the path; the file is not read here.
  // Tests that need the referenced drawing loaded call KxLoadAllXrefs afterwards.
  static CKxBlock* AddXref(CQUARNDataBase& document, const CString& name, const fs::path& path) {
    CKxBlock* block = KxAddBlock(document.GetBlocks(), name, {});
    block->SetXrefFlagValue(kKxXrefOn);
    block->SetXrefPathValue(Text(path));
    return block;
  }

  // A drawing file of one line referring to the given drawings.
  void WriteDrawing(const fs::path& path, const std::vector<fs::path>& references) {
    // The referenced files need not exist yet, since only their paths are stored. The cycle test
    // depends on this: it writes b.qnb with a reference to c.qnb before c.qnb is there. Each block
    // is named after its file without the extension.
    auto drawing = NewDrawing(false);
    for (const fs::path& reference : references) {
      AddXref(*drawing, CString::FromUtf8(reference.stem().string()), reference);
    }
    // A fatal assertion in a helper leaves only the helper, so the calling test carries on after a
    // failed save.
    ASSERT_TRUE(drawing->SaveDocument(Text(path)));
  }

  // Ignores case and gives null when no block has the name. The pointer refers to an entry of the
  // document's own block list.
  static CKxBlock* FindBlock(CQUARNDataBase& document, const CString& name) {
    for (CKxBlock& block : document.GetBlocks().Entries()) {
      if (block.GetTableEntryName().CompareNoCase(name.GetString()) == 0) return &block;
    }
    return nullptr;
  }

  // An unpacked drawing of one line with its picture's bitmap and the
  // reference "DOOR" renamed to reference and found beside it.
  static void ExpectPackedWhole(CQUARNDataBase& unpacked, const char16_t* reference) {
    EXPECT_EQ(1, unpacked.GetModelEntities().GetCount());
    ASSERT_EQ(1, KxDocumentPictures::Of(unpacked).GetList().GetCount());
    EXPECT_TRUE(KxDocumentPictures::Of(unpacked).GetList().GetAt(0).dib);
    CKxBlock* door = FindBlock(unpacked, u"DOOR");
    ASSERT_NE(nullptr, door);
    // The stored path must be the bare file name: with a folder in front it would still point at
    // the source, which the callers have deleted by now.
    EXPECT_EQ(CString(reference), door->GetXrefPath());
    ASSERT_EQ(1, KxExternalReferences::Of(unpacked).GetChildren().GetCount());
    // References are resolved before the child is asked whether its file was found. As the source
    // folder is gone, the 1 expected below can come only from the copy beside the unpacked
    // drawing.
    unpacked.ResolveXRefs();
    const auto* child = static_cast<const CQUARNDataBase*>(KxExternalReferences::Of(unpacked).GetChildren().GetHead());
    EXPECT_EQ(1, KxExternalReferences::Of(*child).GetChildFileFound());
  }

  // The code joins major and minor version: 501 yields a file that reopens as 5.1. The call must
  // return S_OK even where the tests expect nothing to be written, so such a result shows only in
  // the empty list.
  Names Export(CQUARNDataBase& document, const fs::path& folder, LONG code = 501) {
    CVariant files;
    EXPECT_EQ(S_OK, document.GetDocumentInterface().ExportDistributionFiles(
                        CBstr(Text(folder).View()).get(), CBstr(u".qnb").get(), static_cast<KxConstFileVer>(code), 0,
                        files.out()));
    return Listed(files.get());
  }

  quarn::test::TempDir dir;
  quarn::test::RecordingControl control;
};

TEST_F(DistributionExport, TheDrawingOpensFromTheFolderWithItsPictureAndReferenceAndTheSourceIsUnchanged) {
  fs::create_directories(dir / "source");
  WriteDrawing(dir / "source" / "door.qnb", {});
  auto document = NewDrawing(true);
  ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"C:\\pictures\\swatch.bmp",
                                                                                  OnePixelBitmap(), false));
  AddXref(*document, u"DOOR", dir / "source" / "door.qnb");
  KxLoadAllXrefs(*document, nullptr);
  ASSERT_EQ(1, KxExternalReferences::Of(*document).GetChildren().GetCount());
  ASSERT_TRUE(document->SaveDocument(Text(dir / "source" / "plan.qnb")));
  // Version and flag are set after the save, so they are the state the export finds. 4.6 differs
  // from the 5.1 asked for, which would expose an export that leaves its own version behind in the
  // source.
  document->SetNativeVersion(4, 6);
  document->SetModifiedFlag(TRUE);

  // The order is part of the check: the referenced drawing comes first, then the picture, and the
  // exported drawing last. The picture loses its folder and keeps only swatch.bmp.
  EXPECT_EQ((Names{"door.qnb", "swatch.bmp", "plan.qnb"}), Export(*document, dir / "package"));

  // The source keeps its name, version, references and pictures.
  EXPECT_EQ(Text(dir / "source" / "plan.qnb"), document->GetFileName());
  EXPECT_EQ(4, document->GetMajorVersion());
  EXPECT_EQ(6, document->GetMinorVersion());
  EXPECT_TRUE(document->GetModifiedFlag());
  EXPECT_EQ(Text(dir / "source" / "door.qnb"), FindBlock(*document, u"DOOR")->GetXrefPath());
  EXPECT_EQ(CString(u"C:\\pictures\\swatch.bmp"), KxDocumentPictures::Of(*document).GetList().GetAt(0).name);
  EXPECT_EQ(1, KxExternalReferences::Of(*document).GetChildren().GetCount());
  EXPECT_EQ(OnePixelBitmap(), ReadBytes(dir / "package" / "swatch.bmp"));

  // Moved away from the source, the package opens whole.
  fs::remove_all(dir / "source");
  auto unpacked = KxMakeObject<CQUARNDataBase>();
  unpacked->SetControl(&control);
  unpacked->NewDocument(true, false, false);
  ASSERT_TRUE(unpacked->OpenDocument(Text(dir / "package" / "plan.qnb"), 0, 0));
  // The package carries the version of the default code 501, not the 4.6 the source was set to.
  EXPECT_EQ(5, unpacked->GetMajorVersion());
  EXPECT_EQ(1, unpacked->GetMinorVersion());
  ExpectPackedWhole(*unpacked, u"door.qnb");
  unpacked->SetControl(nullptr);
  document->SetControl(nullptr);
}

// The project writer packs through the same worker: the drawing is member 0,
// its picture and reference travel with it and the source keeps its own.
TEST_F(DistributionExport, AProjectCarriesThePictureAndTheReference) {
  fs::create_directories(dir / "source");
  WriteDrawing(dir / "source" / "door.qnb", {});
  auto document = NewDrawing(true);
  ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"C:\\pictures\\swatch.bmp",
                                                                                  OnePixelBitmap(), false));
  AddXref(*document, u"DOOR", dir / "source" / "door.qnb");
  KxLoadAllXrefs(*document, nullptr);
  // The drawing gets a name but is never saved under it, so the project must be packed from the
  // document in memory.
  document->SetFileName(Text(dir / "source" / "plan.qnb"));
  ASSERT_NE(0, SaveProjectFile(*document, Text(dir / "plan.qnj"))) << document->GetFileError();
  EXPECT_EQ(Text(dir / "source" / "door.qnb"), FindBlock(*document, u"DOOR")->GetXrefPath());
  EXPECT_EQ(CString(u"C:\\pictures\\swatch.bmp"), KxDocumentPictures::Of(*document).GetList().GetAt(0).name);
  document->SetControl(nullptr);

  fs::remove_all(dir / "source");
  auto opened = KxMakeObject<CQUARNDataBase>();
  opened->SetControl(&control);
  opened->NewDocument(true, false, false);
  ASSERT_EQ(1, OpenProjectFile(*opened, Text(dir / "plan.qnj"))) << opened->GetFileError();
  // The unpacked files are listed with their folders, so only the file names are compared. Here
  // the drawing leads and its reference comes last, the reverse of the folder export, and both
  // drawings carry the extension .qnw, which the reference's path has to follow.
  std::vector<std::string> extracted;
  for (INT_PTR i = 0; i < KxFileRoads::Of(*opened).GetUnpackedFiles().files.GetSize(); ++i) {
    extracted.push_back(fs::path(KxFileRoads::Of(*opened).GetUnpackedFiles().files[i].ToUtf8()).filename().string());
  }
  EXPECT_EQ((Names{"plan.qnw", "swatch.bmp", "door.qnw"}), extracted);
  ExpectPackedWhole(*opened, u"door.qnw");
  opened->SetControl(nullptr);
}

// Packing goes depth first: a leads to b, b to c, and c back to b, which is already under way and
// is not packed again. Each drawing is listed after those it refers to, hence c, b, a. Without
// that stop the walk would never end.
TEST_F(DistributionExport, AReferenceCyclePacksEachDrawingOnce) {
  fs::create_directories(dir / "source");
  WriteDrawing(dir / "source" / "b.qnb", {dir / "source" / "c.qnb"});
  WriteDrawing(dir / "source" / "c.qnb", {dir / "source" / "b.qnb"});
  auto document = NewDrawing(true);
  AddXref(*document, u"B", dir / "source" / "b.qnb");
  KxLoadAllXrefs(*document, nullptr);
  document->SetFileName(Text(dir / "source" / "a.qnb"));
  EXPECT_EQ((Names{"c.qnb", "b.qnb", "a.qnb"}), Export(*document, dir / "package"));
  document->SetControl(nullptr);
}

TEST_F(DistributionExport, AnUnnamedDrawingIsBasicDrawingAndALinkIsNeverWrittenThrough) {
  auto document = NewDrawing(false);
  // The fallback title serves for the file only; the document itself must stay unnamed.
  EXPECT_EQ((Names{"BasicDrawing.qnb"}), Export(*document, dir / "first"));
  EXPECT_TRUE(document->GetFileName().IsEmpty());

  fs::create_directories(dir / "second");
  { std::ofstream(dir / "outside.qnb") << "keep"; }
  // The link sits exactly where the export would put its file. Writing through it would replace
  // "keep" in outside.qnb, so the export has to give up the drawing and list nothing.
  fs::create_symlink(dir / "outside.qnb", dir / "second" / "BasicDrawing.qnb");
  EXPECT_EQ(Names{}, Export(*document, dir / "second"));
  EXPECT_EQ(std::vector<BYTE>({'k', 'e', 'e', 'p'}), ReadBytes(dir / "outside.qnb"));

  // A folder that cannot be made gives nothing.
  { std::ofstream(dir / "file") << "x"; }
  // The target path is an ordinary file, so no folder can be made there.
  EXPECT_EQ(Names{}, Export(*document, dir / "file"));
}

// A picture's file is written as a save replaces its target: a pipe under
// its name is never opened (which would wait for a reader), a read-only file
// stays as it was, and neither is listed; the drawing is still written.
TEST_F(DistributionExport, APictureIsNeverWrittenIntoAPipeOrAReadOnlyFile) {
  // Three pictures go through one export, so the test also shows that the two refused ones do not
  // stop the third or the drawing.
  auto document = NewDrawing(false);
  ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"C:\\pictures\\pipe.bmp",
                                                                                  OnePixelBitmap(), false));
  ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"C:\\pictures\\kept.bmp",
                                                                                  OnePixelBitmap(), false));
  ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"C:\\pictures\\new.bmp",
                                                                                  OnePixelBitmap(), false));
  fs::create_directories(dir / "package");
  ASSERT_EQ(0, ::mkfifo((dir / "package" / "pipe.bmp").c_str(), 0644));
  { std::ofstream(dir / "package" / "kept.bmp") << "keep"; }
  // The permissions are compared again after the export, because replacing the file by a new one
  // could restore its contents and still lose them.
  fs::permissions(dir / "package" / "kept.bmp", fs::perms::owner_read);

  EXPECT_EQ((Names{"new.bmp", "BasicDrawing.qnb"}), Export(*document, dir / "package"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "package" / "pipe.bmp")));
  EXPECT_EQ(std::vector<BYTE>({'k', 'e', 'e', 'p'}), ReadBytes(dir / "package" / "kept.bmp"));
  EXPECT_EQ(fs::perms::owner_read, fs::status(dir / "package" / "kept.bmp").permissions());
  EXPECT_EQ(OnePixelBitmap(), ReadBytes(dir / "package" / "new.bmp"));
  // The complete folder listing shows that no temporary file stays behind, neither for the
  // pictures written nor for those refused.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir / "package")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ((Names{"BasicDrawing.qnb", "kept.bmp", "new.bmp", "pipe.bmp"}), names);
}

TEST_F(DistributionExport, ExportToFileWritesTheVersionAskedAndLeavesTheDocumentAsItWas) {
  auto document = NewDrawing(false);
  // This path is only a label: nothing is saved there, and the export goes to copy.qnb in the
  // temporary folder.
  document->SetFileName(u"/drawings/plan.qnb");
  document->SetModifiedFlag(TRUE);
  VARIANT_BOOL written = VARIANT_FALSE;
  // Code 406 asks for version 4.6, while the document itself stays at the 5.1 it was created with.
  ASSERT_EQ(S_OK, document->GetDocumentInterface().ExportToFile(CBstr(Text(dir / "copy.qnb").View()).get(), 406,
                                                                CVariant().get(), &written));
  EXPECT_EQ(VARIANT_TRUE, written);
  EXPECT_EQ(CString(u"/drawings/plan.qnb"), document->GetFileName());
  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  EXPECT_TRUE(document->GetModifiedFlag());

  auto reread = NewDrawing(false);
  ASSERT_TRUE(reread->OpenDocument(Text(dir / "copy.qnb"), 0, 0));
  EXPECT_EQ(4, reread->GetMajorVersion());
  EXPECT_EQ(6, reread->GetMinorVersion());
  // Without a place for the result the call is refused with E_POINTER.
  EXPECT_EQ(E_POINTER, document->GetDocumentInterface().ExportToFile(CBstr(Text(dir / "x.qnb").View()).get(), 406,
                                                                     CVariant().get(), nullptr));
}

}  // namespace
