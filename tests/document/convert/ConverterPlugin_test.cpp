// The converter bridge end to end through a converter library the tests
// build: the open and save roads reach it by the file's extension, its
// progress and password callbacks reach the control, a library without an
// entry fails instead of going to the host, the library writes a new file
// that replaces the target only once it succeeded, and the C runtime formats
// numbers with "." only for the call.

#include <gtest/gtest.h>

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/convert/ConverterBridge.h"
#include "document/convert/ConverterEntries.h"
#include "document/draw/DrawingPass.h"
#include "document/layouts/LayOut.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "platform/com/Bstr.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/InstalledModule.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

namespace fs = std::filesystem;

CString Text(const fs::path& path) { return CString::FromUtf8(path.string()); }

// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// that need content check for it themselves.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record lies beside the target and carries its full name, as in "plan.DWG.call", even where
// the library was handed a save's temporary file. If the library was not reached there is no
// record, and the empty string fails the comparison with the expected arguments.
std::string CallOf(const fs::path& path) { return ReadFile(path.string() + ".call"); }

// Stands in for the control a document talks to. It keeps what the bridge sends it in public
// fields, takes its answers from fields a test sets before the call, and gives fixed answers to
// the rest.
class ConverterControl : public KxDocumentControl {
 public:
  DWORD GetActionValidates() const override { return validates; }
  bool GetUndoMode() const override { return false; }
  CString GetDwgCodePage() const override { return {}; }
  WORD GetCadSaveVersion() const override { return 5; }
  void FreezeEvents(bool) override {}
  void ResetToolTip() override {}
  void OnActiveLayoutChanged() override {}
  void HideCrossHair() override {}
  bool IsStatusBarOn() const override { return false; }
  void RefreshStatusBarPanes() override {}
  void ReportProgress(double fraction) override { progress.push_back(fraction); }
  KxPalette* GetPalette() const override { return nullptr; }
  void OnUndoStreamFailed(int) override {}
  // Refuses the conversion and counts the request, so a road that falls back to the host both
  // fails and shows in the count.
  bool ConvertByHost(CString&, CString&, LONG, CString&) override {
    ++hostConversions;
    return false;
  }
  // The request is counted before the empty password is refused, so an attempt without an answer
  // counts too.
  bool GetPassword(const CString&, CString& answer) override {
    ++passwordsAsked;
    if (password.IsEmpty()) return false;
    answer = password;
    return true;
  }

  KxDrawingPassMaker* GetDrawingPassMaker() override { return passes; }

  // The value reaches the library unchanged: 0x10 shows as "validates=16" in the record of an
  // open.
  DWORD validates = 0x10;
  // Null: the control cannot draw, so a save has no preview to hand on.
  KxDrawingPassMaker* passes = nullptr;
  std::vector<double> progress;
  int hostConversions = 0;
  int passwordsAsked = 0;
  CString password;
};

// Passes that draw nothing: what a preview needs of a control that draws.
class BlankPasses : public KxDrawingPassMaker {
 public:
  std::unique_ptr<KxDrawingPass> MakePass(KxDocumentInterface&, bool) override { return std::make_unique<Pass>(); }

 private:
  class Pass : public KxDrawingPass {
   public:
    void TakeViewSettings(bool) override {}
    void SetDrawFlags(DWORD) override {}
    void AttachDevice(HDC, HDC, bool) override {}
    bool SetView(const KxDrawingPassView&) override { return true; }
    void SetClip(const RECT&) override {}
    void SetPrintMode(LONG) override {}
    void BeginPrintPass(const std::array<double, 256>&, LONG) override {}
    void SetExtents(const C_extents&) override {}
    void SetRenderMode(LONG) override {}
    void SetTargetRect(const RECT&) override {}
    void FillBackground(const kxCmEntityColor*) override {}
    int DrawList(CKxObList&) override { return 0; }
    void ReleaseDevice() override {}
  };
};

class ConverterPlugin : public ::testing::Test {
 protected:
  // The environment is set here, before a test body makes the document look for a converter. The
  // control is attached before NewDocument, so the document has it from its first drawing on.
  ConverterPlugin() {
    environment.Set("QUARN_INSTALL_DIR", QUARN_TEST_CONVERTERS);
    environment.Set("QUARN_TEMP_DIR", dir.path().string());
    document->SetControl(&control);
    document->NewDocument(true, false, false);
  }
  // Detaches the control while both still exist. The members then go in reverse order of
  // declaration: the document reference, the control, the environment and last the temporary
  // folder.
  ~ConverterPlugin() override { document->SetControl(nullptr); }

  // A drawing of two lines as the memory image a converter hands back.
  std::string DrawingImage() {
    // The image comes from a document of its own, so the fixture's drawing stays empty and the
    // entities found after an open must have come from the file.
    auto source = KxMakeObject<CQUARNDataBase>();
    source->NewDocument(true, false, false);
    source->GetModelEntities().Add(new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{4, 2, 0}));
    source->GetModelEntities().Add(new CKxLine(KxPoint3d{1, 1, 0}, KxPoint3d{-3, 5, 0}));
    // The handle belongs to the caller: its bytes are copied out under the lock, then it is
    // unlocked and freed here.
    HGLOBAL image = source->SaveToGlobalMemory(2);
    EXPECT_NE(nullptr, image);
    const std::string bytes(static_cast<const char*>(GlobalLock(image)), GlobalSize(image));
    GlobalUnlock(image);
    GlobalFree(image);
    return bytes;
  }

  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before a test opens it.
  void WriteDrawing(const fs::path& path) { std::ofstream(path, std::ios::binary) << DrawingImage(); }

  // Whether bytes are a drawing's memory image, as the library writes it.
  static bool ReadsBack(const std::string& bytes) {
    // An empty string, which is also what an unreadable file gives, is no image, and no block is
    // allocated for it.
    if (bytes.empty()) return false;
    auto reread = KxMakeObject<CQUARNDataBase>();
    HGLOBAL image = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(image)));
    GlobalUnlock(image);
    // A load that worked answers 1. The block stays the caller's after the load and is freed on
    // both outcomes.
    const int loaded = reread->LoadFromGlobalMemory(image);
    GlobalFree(image);
    return loaded == 1;
  }

  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  ConverterControl control;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

// Each query must follow the install folder set at that moment. The temporary folder exists but
// holds no library, so finding none there, right after both were found, shows that the earlier
// result is not reused.
TEST_F(ConverterPlugin, BothLibrariesAreFoundInTheInstallFolderOnly) {
  const KxConverterModules loaded = KxGetLoadedConverters();
  EXPECT_TRUE(loaded.dwg);
  EXPECT_TRUE(loaded.dgn);
  // A relative install folder would be the current one's.
  environment.Set("QUARN_INSTALL_DIR", "tests/converters");
  EXPECT_FALSE(KxGetLoadedConverters().dwg);
  environment.Set("QUARN_INSTALL_DIR", dir.path().string());
  EXPECT_FALSE(KxGetLoadedConverters().dwg);
}

TEST_F(ConverterPlugin, OnlyABareFileNameIsLoaded) {
  const fs::path folder = QUARN_TEST_CONVERTERS;
  // Names that are empty, are dots or hold a separator of either kind must be refused. The last
  // has 24 characters: 22 of file name, a null and an "x". The explicit length keeps the tail,
  // which a plain C string would drop, leaving a name that looks fine.
  const std::u16string names[] = {u"",
                                  u".",
                                  u"..",
                                  u"../converters/libquarn_dwgconvert.so",
                                  u"./libquarn_dwgconvert.so",
                                  u"sub\\libquarn_dwgconvert.so",
                                  std::u16string(u"libquarn_dwgconvert.so\0x", 24)};
  // The length identifies the name in a failure message, since some of the names are empty or hold
  // a null.
  for (const std::u16string& name : names) EXPECT_FALSE(KxInstalledModule::Load(name)) << name.size();
  const KxInstalledModule dwg = KxInstalledModule::Load(kKxDwgConverterLibrary);
  ASSERT_TRUE(dwg);
  // A lookup finds an exported entry, and gives null for an unknown name, a null name and a module
  // that was not loaded.
  EXPECT_NE(nullptr, dwg.FindEntry(kKxConverterSaveEntry));
  EXPECT_EQ(nullptr, dwg.FindEntry("NoSuchEntry"));
  EXPECT_EQ(nullptr, dwg.FindEntry(nullptr));
  EXPECT_EQ(nullptr, KxInstalledModule().FindEntry(kKxConverterOpenEntry));
}

// The upper-case extension must still choose the DWG library, and the image that library returns
// must become the document's content.
TEST_F(ConverterPlugin, AnOpenReadsTheImageTheLibraryHandsBack) {
  const fs::path plan = dir / "plan.DWG";
  WriteDrawing(plan);
  ASSERT_TRUE(document->OpenDocument(Text(plan), 0, 3));
  EXPECT_EQ(2, document->GetModelEntities().GetCount());
  // Release 21 is the CAD save version 6.
  EXPECT_EQ(6, document->GetCadSaveVersion());
  // The library returns the 12 bytes "Author", null, "Plan", null. They split into two strings,
  // and the closing null must not add an empty third.
  CStringArray properties;
  ASSERT_TRUE(VariantToStringArray(document->GetFileProperties(), properties));
  ASSERT_EQ(2, properties.GetSize());
  EXPECT_EQ(CString(u"Author"), properties[0]);
  EXPECT_EQ(CString(u"Plan"), properties[1]);
  // The road reports its own progress around the library's.
  const std::vector<double> library{0.25, 1.0};
  // The library reports 25 and 100 percent, which reach the control as the fractions 0.25 and 1.0.
  // The search wants the two next to each other but allows other reports before and after them.
  EXPECT_NE(control.progress.end(),
            std::search(control.progress.begin(), control.progress.end(), library.begin(), library.end()));
  // The 3 given to OpenDocument arrives as the checking argument, and 0x10 from the control as 16.
  // The version is the one passed in, recorded before the library sets it to 21.
  EXPECT_EQ("validates=16 checking=3 version=7 decimal=1.5", CallOf(plan));
  EXPECT_EQ(0, control.hostConversions);
}

// The library asks for a password when the name ends in "locked.dwg" and returns no image unless
// the answer is "sesame". The three opens have no answer, a wrong one and the right one.
TEST_F(ConverterPlugin, APasswordComesFromTheControl) {
  const fs::path locked = dir / "locked.dwg";
  WriteDrawing(locked);
  EXPECT_FALSE(document->OpenDocument(Text(locked), 0, 0));
  EXPECT_EQ(1, control.passwordsAsked);
  control.password = u"wrong";
  EXPECT_FALSE(document->OpenDocument(Text(locked), 0, 0));
  control.password = u"sesame";
  ASSERT_TRUE(document->OpenDocument(Text(locked), 0, 0));
  // One request for each open: a refused password is not asked for again within the same call.
  EXPECT_EQ(3, control.passwordsAsked);
  EXPECT_EQ(2, document->GetModelEntities().GetCount());
}

TEST_F(ConverterPlugin, ASaveHandsTheLibraryTheDrawingItsReleaseAndProperties) {
  document->GetModelEntities().Add(new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{1, 1, 0}));
  document->AddFileProperty(u"Checked");
  // Save version codes and the release the library must be told: 4 becomes 16, 8 becomes 25 and
  // 100 becomes 23. The same document is saved three times, so a save must also leave the drawing
  // as it was.
  const struct {
    WORD code;
    const char* release;
  } cases[] = {{4, "16"}, {8, "25"}, {100, "23"}};
  for (const auto& c : cases) {
    const fs::path out = dir / ("out" + std::to_string(c.code) + ".dwg");
    document->SetCadSaveVersion(c.code);
    ASSERT_TRUE(document->SaveDocument(Text(out))) << c.code;
    // The property block arrives with its closing null counted in the length, and the library
    // writes nulls as "|", hence "Checked|". The preview is 0/0 because this control has no pass
    // maker.
    EXPECT_EQ(std::string("dxf=0 version=") + c.release + " preview=0/0 properties=Checked| decimal=1.5", CallOf(out));
    // What was written reads back as the drawing.
    auto reread = KxMakeObject<CQUARNDataBase>();
    const std::string bytes = ReadFile(out);
    HGLOBAL image = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(image)));
    GlobalUnlock(image);
    EXPECT_EQ(1, reread->LoadFromGlobalMemory(image));
    GlobalFree(image);
    EXPECT_EQ(1, reread->GetModelEntities().GetCount());
  }
}

// A DWG of release 13 or newer gets the view's 150 x 112 preview (a 40-byte
// header and 112 rows of 452 bytes) from a control that draws, unless
// action flag 22 says no; older releases and DXF get none.
TEST_F(ConverterPlugin, ADwgOfRelease13OrNewerCarriesTheViewsPreview) {
  BlankPasses passes;
  control.passes = &passes;
  // A row of 150 pixels at 3 bytes takes 450 bytes, padded to 452 for four-byte alignment. With
  // the header that makes 40 + 50624 = 50664 bytes, recorded as "preview=1/50664".
  const std::string shown = "preview=1/" + std::to_string(40 + 452 * 112);
  const std::string none = "preview=0/0";
  // Each case after the first changes one thing: the save version, the action flag or the DXF
  // argument. Code 5 is release 19 and gets the preview, code 4 is release 16 and does not.
  const struct {
    const char* name;
    int dxf;
    WORD code;
    DWORD validates;
    std::string call;
  } cases[] = {
      {"r13.dwg", 0, 5, 0x10, "dxf=0 version=19 " + shown},
      {"r12.dwg", 0, 4, 0x10, "dxf=0 version=16 " + none},
      {"off.dwg", 0, 5, 0x10 | (1u << 22), "dxf=0 version=19 " + none},
      {"r13.dxf", 1, 5, 0x10, "dxf=1 version=19 " + none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    control.validates = c.validates;
    const fs::path out = dir / c.name;
    ASSERT_TRUE(KxSaveFromHandle(false, document.get(), Text(out), c.dxf, c.code));
    // Only the start is compared, because the record goes on with the properties and the decimal
    // format.
    EXPECT_EQ(CallOf(out).substr(0, c.call.size()), c.call);
  }
  // The pass maker is local to this test while the control lives on in the fixture, so the pointer
  // is cleared before it would dangle.
  control.passes = nullptr;
}

TEST_F(ConverterPlugin, ALibraryWithoutTheEntryFailsAndTheHostIsNotAsked) {
  // The DGN library answers the open entry only.
  EXPECT_FALSE(KxSaveFromHandle(true, document.get(), Text(dir / "out.dgn"), 0, 5));
  // The failed save must leave no target behind, not even an empty one.
  EXPECT_FALSE(fs::exists(dir / "out.dgn"));
  EXPECT_EQ(0, control.hostConversions);
  // Its open converts: the DGN release read plus 50.
  const fs::path plan = dir / "plan.dgn";
  WriteDrawing(plan);
  ASSERT_TRUE(KxOpenWithConverter(true, document.get(), 0, Text(plan)));
  // The library reports 21, so the document holds 21 + 50 = 71, where the DWG road turns the same
  // 21 into 6.
  EXPECT_EQ(71, document->GetCadSaveVersion());
}

TEST_F(ConverterPlugin, AnExportPassesItsFormatVersionPaletteAndRectangle) {
  const fs::path out = dir / "sheet.svg";
  ASSERT_TRUE(KxExportToFile(document.get(), Text(out), true, 406, {0, 0, 1024, 768}));
  // The version and the rectangle pass through unchanged. Of the palette the library records the
  // number of entries and the value of entry 7.
  EXPECT_EQ("svg=1 version=406 palette=256/00000000 rectangle=0,0,1024,768 decimal=1.5", CallOf(out));
  EXPECT_FALSE(ReadFile(out).empty());
}

TEST_F(ConverterPlugin, TheDocumentsExportFitsItsRectangleToTheDrawing) {
  // An empty drawing twice as wide as high (its limits), and no view.
  const double limits[4] = {0, 0, 40, 20};
  CVariant limitsValue;
  ASSERT_TRUE(DoublesToVariant(*limitsValue.out(), limits, 4, VT_R8));
  ASSERT_EQ(S_OK, KxDrawingTables::Of(*document).GetDrawnLayout().put_Limits(limitsValue.get()));
  CArray<LONG> box;
  // The box is 100 wide and 200 high, a shape that does not match the drawing's two to one, so the
  // fitting has something to change.
  for (const LONG value : {10, 20, 110, 220}) box.Add(value);
  CVariant given;
  ASSERT_TRUE(LongArrayToVariant(box, *given.out()));
  const CVariant none;
  // Width is kept and height follows the drawing's 40 by 20. With no rectangle given, SVG gets
  // 1024 by 512 and DWF 36000 by 18000. The given box 10,20,110,220 keeps its corner and its width
  // of 100, so its height becomes 50 and its bottom 70.
  const struct {
    const char* name;
    const VARIANT* properties;
    const char* call;
  } cases[] = {
      {"sheet.svg", &none.get(), "svg=1 version=7 palette=256/00000000 rectangle=0,0,1024,512"},
      {"sheet.DWF", &none.get(), "svg=0 version=7 palette=256/00000000 rectangle=0,0,36000,18000"},
      {"boxed.svg", &given.get(), "svg=1 version=7 palette=256/00000000 rectangle=10,20,110,70"},
  };
  for (const auto& c : cases) {
    // Starts as false, so a true value afterwards must have been written by the call, whose
    // HRESULT is checked separately.
    VARIANT_BOOL written = VARIANT_FALSE;
    ASSERT_EQ(S_OK, document->GetDocumentInterface().ExportToFile(CBstr(Text(dir / c.name).View()).get(), 7,
                                                                  *c.properties, &written));
    EXPECT_EQ(VARIANT_TRUE, written) << c.name;
    EXPECT_EQ(std::string(c.call) + " decimal=1.5", CallOf(dir / c.name));
  }
}

// The library's failing writes leave half a file: the target keeps every
// byte and nothing is left beside it; a good write keeps the target's mode
// and, through a link, replaces the file the link names.
TEST_F(ConverterPlugin, TheLibrarysFileReplacesTheTargetOnlyWhenItSucceeded) {
  // Directory order is unspecified, so the names are sorted before they are compared with a fixed
  // list.
  const auto listing = [](const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  // Brings both roads to one bool, so the same checks run for a save and for an export.
  const auto write = [&](const fs::path& target, bool exported) {
    if (exported) return KxExportToFile(document.get(), Text(target), true, 406, {0, 0, 1024, 768}) != FALSE;
    return document->SaveDocument(Text(target)) != 0;
  };
  for (const bool exported : {false, true}) {
    const char* kind = exported ? "export" : "save";
    quarn::test::TempDir folder;
    // The library looks for "failing" in the target's name, writes half of the image and reports
    // failure.
    const fs::path failing = folder / (exported ? "failing.svg" : "failing.dwg");
    std::ofstream(failing) << "the drawing as it was";
    fs::permissions(failing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(write(failing, exported)) << kind;
    EXPECT_EQ("the drawing as it was", ReadFile(failing)) << kind;
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::status(failing).permissions())
        << kind;
    const std::string name = failing.filename().string();
    // The exact list shows a leftover temporary file as an extra name. The record in it proves
    // that the library ran, so the failure did not come from an earlier step.
    EXPECT_EQ((std::vector<std::string>{name, name + ".call"}), listing(folder.path())) << kind;

    quarn::test::TempDir elsewhere;
    const fs::path real = elsewhere / (exported ? "sheet.svg" : "plan.dwg");
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder / real.filename();
    fs::create_symlink(real, link);
    EXPECT_TRUE(write(link, exported)) << kind;
    // Replacing the path as given would turn the link into a plain file. symlink_status looks at
    // the link itself, where status would follow it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << kind;
    EXPECT_TRUE(ReadsBack(ReadFile(real))) << kind;
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::status(real).permissions())
        << kind;
    const std::string realName = real.filename().string();
    // The record lies beside the real file, so the library was handed a path in that folder and
    // not in the link's.
    EXPECT_EQ((std::vector<std::string>{realName, realName + ".call"}), listing(elsewhere.path())) << kind;
  }
}

TEST_F(ConverterPlugin, NumbersAreFormattedWithAPointOnlyDuringTheCall) {
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  // Copied into a string, because a later setlocale call may overwrite the buffer the pointer
  // refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const fs::path out = dir / "plan.dwg";
  const bool saved = document->SaveDocument(Text(out));
  char text[16];
  // Formatted after the save, so the comma of "1,5" shows that the German format is back in force.
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  const std::string after = std::setlocale(LC_ALL, nullptr);
  // A null argument asks for the thread's locale without changing it. LC_GLOBAL_LOCALE means that
  // the call left no locale of its own on the thread.
  const bool global = ::uselocale(nullptr) == LC_GLOBAL_LOCALE;
  // The locale belongs to the whole process, so it is reset before the first assertion: a failing
  // ASSERT returns at once and would leave later tests with German numbers.
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(saved);
  EXPECT_NE(std::string::npos, CallOf(out).find("decimal=1.5"));
  EXPECT_STREQ("1,5", text);
  EXPECT_EQ(before, after);
  EXPECT_TRUE(global);
}

}  // namespace
