// The figure's undo record: its bytes, when it is refused, the size rule,
// reading it back, and a failing stream that must not stop a change.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "core/object/ObjectRef.h"
#include "platform/mfc/FileException.h"
#include "tests/core/figure/FigureTestHost.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::ToHex;

// The 7 comes back as 07000000 in Header, so the two must change together.
class UndoFigure : public CKxFigure {
 public:
  UndoFigure() : CKxFigure(7, u"KXTEST") {}
};

// Writes the low byte first, as the record does: 211 becomes "D3000000 ". The trailing space only
// separates the groups.
std::string U32Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X ", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF,
                (value >> 24) & 0xFF);
  return text;
}

// Opens the file a second time by its path, so the position of the undo stream itself is not
// disturbed.
std::vector<std::uint8_t> FileBytes(const CUndo& undo) {
  std::ifstream in(std::filesystem::path(undo.GetFilePath().ToUtf8()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts another descriptor under the stream, as if its file had been replaced.
class SwappedFileUndo : public CUndo {
 public:
  bool SwapFileFor(const char* path, int flags) {
    const int fd = ::open(path, flags | O_CLOEXEC);
    if (fd < 0) return false;
    // dup2 closes the old file and puts the new one under the same number, so m_hFile stays usable
    // and CUndo is not told of the change. The spare descriptor is closed whether or not this
    // worked.
    const bool swapped = ::dup2(fd, m_hFile) == m_hFile;
    ::close(fd);
    return swapped;
  }
};

// Gives each test a figure in a list, with a known value in each recorded field, and an attached
// undo stream without records.
class FigureUndo : public ::testing::Test {
 protected:
  FigureUndo() {
    // Has to happen before the stream is built. That is why undo is an optional: a plain member
    // would be constructed before this body runs.
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    undo.emplace();
    undo->SetDocument(&document);
    document.undo = &*undo;
    document.control = &control;
    document.entities = list.get();
    list->SetDocument(&document);
    figure = new UndoFigure;
    list->Add(figure);
    figure->SetURL(u"u");
    figure->SetToolTip(u"t");
    figure->SetLabel(u"l");
    figure->SetHandleText(u"A");
    figure->SetPenWidth(0.5);
    figure->SetLineTypeScale(2.0);
    figure->SetLineWeight(211);
    figure->PenColor().SetColorIndex(1);
    figure->SetPenStyle(2);
    figure->SetLayerNameText(u"L");
    figure->SetThickness(3.0);
    figure->SetExtrusionValue({0.0, 0.0, -1.0});
    // The setters above ran with the stream attached. Whatever they recorded is dropped here, so
    // the tests can count records from zero and compare the file from its first byte.
    undo->ReleaseObjects();
  }
  ~FigureUndo() override {
    // The stream is detached and destroyed here, while the document, the list and the temporary
    // directory still exist.
    undo->SetDocument(nullptr);
    undo.reset();
  }

  // Five 32-bit values make 20 bytes, which is the offset the reading tests seek to. The last one
  // is the id of the list that holds the figure.
  std::string Header(DWORD mode) const {
    return "01000000 " + U32Hex(mode) + U32Hex(static_cast<DWORD>(figure->GetID())) + "07000000 " +
           U32Hex(static_cast<DWORD>(list->GetID()));
  }

  // Declared first and therefore destroyed last, after everything that may use the directory.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  CQUARNDataBase document;
  quarn::test::TestControl control;
  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  std::optional<CUndo> undo;
  // Belongs to the list after Add; this is only a borrowed pointer.
  UndoFigure* figure = nullptr;
};

// URL, tool tip, label, handle, pen width, line-type scale, line weight,
// colour, pen style, layer name, thickness, extrusion, extended properties.
constexpr const char* kBody =
    "04000000 7500 0000 | 04000000 7400 0000 | 04000000 6C00 0000 | 04000000 4100 0000\n"
    "000000000000E03F 0000000000000040 D300 010000C3 0200\n"
    "04000000 4C00 0000 | 0000000000000840\n"
    "0000000000000000 0000000000000000 000000000000F0BF | 00000000\n";

TEST_F(FigureUndo, ASetterRecordsTheStateBeforeTheChange) {
  figure->SetPenWidth(4.0);
  EXPECT_EQ(figure->GetPenWidth(), 4.0);
  EXPECT_TRUE(document.modified);
  ASSERT_EQ(undo->GetRecordCount(), 1u);
  EXPECT_EQ(undo->GetRecordObject(0), figure->GetIDispatch(FALSE));
  // The body still shows 000000000000E03F, which is 0.5 with the low byte first, although the
  // width is 4.0 by now: the record has to be written before the field changes.
  EXPECT_EQ(ToHex(FileBytes(*undo)), ToHex(HexBytes(Header(kUndoModified) + "\n" + kBody)));
}

TEST_F(FigureUndo, ModesUpToCreatedWriteTheHeaderOnly) {
  for (const DWORD mode : {kUndoErased, kUndoCreated}) {
    // Empties the stream between the rounds, as the comparison covers the whole file and not just
    // the newest record.
    undo->ReleaseObjects();
    EXPECT_EQ(figure->SaveUndo(static_cast<int>(mode)), 1);
    EXPECT_EQ(ToHex(FileBytes(*undo)), ToHex(HexBytes(Header(mode)))) << mode;
  }
}

TEST_F(FigureUndo, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // Has a document but is never added to a list, which sets it apart from the fixture's figure.
  auto freeFigure = KxMakeObject<UndoFigure>();
  freeFigure->SetDocument(&document);
  const Case cases[] = {
      {"no stream", [&] { document.undo = nullptr; }},
      {"no document", [&] { figure->SetDocument(nullptr); }},
      {"control refuses every record", [&] { control.validates = CUndo::kValidateNoUndo; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    figure->SetThickness(9.0);
    // A refused record must not hold back the change itself.
    EXPECT_EQ(figure->GetThickness(), 9.0);
    EXPECT_EQ(undo->GetRecordCount(), 0u);
    // Puts back all that any of the cases may have altered, so the next one starts from a working
    // setup.
    figure->SetDocument(&document);
    document.undo = &*undo;
    control.validates = 0;
  }
  // Outside any list only the model layout is recorded.
  freeFigure->SetPenStyle(3);
  EXPECT_EQ(undo->GetRecordCount(), 0u);
  document.modelLayout = freeFigure.get();
  freeFigure->SetPenStyle(4);
  ASSERT_EQ(undo->GetRecordCount(), 1u);
  EXPECT_EQ(undo->GetRecordObject(0), freeFigure->GetIDispatch(FALSE));
}

TEST_F(FigureUndo, PastTheLimitTheStreamEmptiesAndErasedFiguresGo) {
  // Even with a limit of 0 the record of Erase is accepted, as the count of 1 shows. It is the
  // next change that finds the limit passed.
  document.undoLimit = 0;
  auto* erased = new UndoFigure;
  list->Add(erased);
  erased->Erase();
  ASSERT_EQ(undo->GetRecordCount(), 1u);
  // GetCountAll includes the erased figure, which stays in the list for as long as it may be
  // brought back.
  EXPECT_EQ(list->GetCountAll(), 2);

  figure->SetLabel(u"next");
  EXPECT_EQ(figure->GetLabel(), CString(u"next"));
  // The label has changed but left no record: the stream was emptied, and with nothing left to
  // restore the erased figure could be purged.
  EXPECT_EQ(undo->GetRecordCount(), 0u);
  EXPECT_EQ(FileBytes(*undo).size(), 0u);
  EXPECT_EQ(document.purges, 1);
  EXPECT_EQ(list->GetCountAll(), 1);
}

TEST_F(FigureUndo, ReadUndoTakesBackWhatSaveUndoWrote) {
  ASSERT_EQ(figure->SaveUndo(static_cast<int>(kUndoModified)), 1);
  const auto target = KxMakeObject<UndoFigure>();
  // Skips the 20 bytes of the header, since ReadUndo expects the stream to stand at the body.
  undo->Seek(20, CFile::begin);
  ASSERT_TRUE(target->ReadUndo(&*undo, static_cast<int>(kUndoModified)));
  EXPECT_EQ(target->GetURL(), CString(u"u"));
  EXPECT_EQ(target->GetToolTip(), CString(u"t"));
  EXPECT_EQ(target->GetLabel(), CString(u"l"));
  EXPECT_EQ(target->GetHandle(), CString(u"A"));
  EXPECT_EQ(target->GetPenWidth(), 0.5);
  EXPECT_EQ(target->GetLineTypeScale(), 2.0);
  EXPECT_EQ(target->GetLineWeight(), 211);
  // These are the bytes 010000C3 of the body read with the low byte first; the colour index 1 sits
  // in the lowest byte.
  EXPECT_EQ(target->PenColor().GetColorValue(), 0xC3000001u);
  EXPECT_EQ(target->GetPenStyle(), 2);
  EXPECT_EQ(target->GetLayerName(), CString(u"L"));
  EXPECT_EQ(target->GetThickness(), 3.0);
  EXPECT_EQ(target->GetExtrusion().z, -1.0);

  // A record of this mode has no body, so there is nothing to read and the call succeeds even at
  // the end of the data. A null stream is still refused.
  EXPECT_TRUE(target->ReadUndo(&*undo, static_cast<int>(kUndoCreated)));
  EXPECT_FALSE(target->ReadUndo(nullptr, static_cast<int>(kUndoCreated)));
}

TEST_F(FigureUndo, AShortRecordReadsAsFalseAndChangesNothing) {
  ASSERT_EQ(figure->SaveUndo(static_cast<int>(kUndoModified)), 1);
  // Taken before the loop, because SetLength changes what GetLength would return.
  const ULONGLONG length = undo->GetLength();
  for (const ULONGLONG cut : {ULONGLONG{22}, ULONGLONG{60}, length - 30}) {
    const auto target = KxMakeObject<UndoFigure>();
    undo->SetLength(cut);
    undo->Seek(20, CFile::begin);
    EXPECT_FALSE(target->ReadUndo(&*undo, static_cast<int>(kUndoModified))) << cut;
    EXPECT_EQ(target->GetURL(), CString(u""));
    EXPECT_EQ(target->GetPenWidth(), 0.0);
  }
}

TEST_F(FigureUndo, AFailingStreamDoesNotStopTheChange) {
  // On Linux each write to this device fails for lack of space, which gives a full disk on demand.
  // Systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "/dev/full is missing";
  // Retires the fixture's own stream so that the failing one is the only stream the document
  // knows.
  undo->SetDocument(nullptr);
  undo.reset();
  SwappedFileUndo failing;
  failing.SetDocument(&document);
  document.undo = &failing;
  ASSERT_TRUE(failing.SwapFileFor("/dev/full", O_WRONLY));

  EXPECT_NO_THROW(figure->SetToolTip(u"kept"));
  EXPECT_EQ(figure->GetToolTip(), CString(u"kept"));
  EXPECT_TRUE(document.modified);
  // The stream switches itself off after the failed write, and the document hears of the cause
  // instead of the caller of the setter.
  EXPECT_FALSE(failing.IsEnabled());
  ASSERT_EQ(document.undoFailures.size(), 1u);
  EXPECT_EQ(document.undoFailures[0], CFileException::diskFull);

  // Later changes go ahead unrecorded.
  EXPECT_NO_THROW(figure->SetPenStyle(9));
  EXPECT_EQ(figure->GetPenStyle(), 9);
  // Still one failure: a disabled stream is not tried again.
  EXPECT_EQ(document.undoFailures.size(), 1u);
  // The stream is a local of this test, so both links between it and the document are cut before
  // it goes out of scope.
  failing.SetDocument(nullptr);
  document.undo = nullptr;
  // The fixture's destructor calls through undo without checking it, so it must hold a stream
  // again.
  undo.emplace();
}

}  // namespace
