// The drawing settings' setters and the settings undo record they write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "document/DataBase.h"
#include "document/settings/SettingFields.h"
#include "platform/com/SafeArray.h"
#include "tests/core/object/TestFigure.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::NamedEntry;
using quarn::test::RecordingControl;
using quarn::test::TestFigure;
using quarn::test::ToHex;

// Five four-byte values, as Head() spells them. A replay starts behind them, at the body of the
// record.
constexpr ULONGLONG kRecordHeadBytes = 20;

// Members are destroyed in reverse order: first the document with its undo stream, then the
// environment, then the folder. Keep temp declared first, or the folder would go while the others
// may still need it.
class DocumentSettings : public testing::Test {
 protected:
  DocumentSettings() {
    // Has to come before MakeDocument, so that the variable is already in force when the undo
    // stream is created.
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    document = MakeDocument();
  }

  // A document with an undo stream and a few named table entries.
  static KxObjectRef<CQUARNDataBase> MakeDocument() {
    auto made = KxMakeObject<CQUARNDataBase>();
    made->CreateUndoStream();
    // The entries are added but none is made active, so a document fresh from here records three
    // empty names and returns null for its active layer.
    made->GetLayers().Add(new NamedEntry(u"0"));
    made->GetLayers().Add(new NamedEntry(u"Walls"));
    made->GetTextStyles().Add(new NamedEntry(u"STANDARD"));
    made->GetTextStyles().Add(new NamedEntry(u"Notes"));
    made->GetDimStyles().Add(new NamedEntry(u"STANDARD"));
    made->GetDimStyles().Add(new NamedEntry(u"Metric"));
    return made;
  }

  // Asks the document each time instead of keeping a reference, because a test may replace the
  // document and its stream goes with it.
  CUndo& Undo() { return *document->GetUndo(); }

  // Reads the file by its path and not through CUndo, which leaves the undo stream's own position
  // where it is.
  std::vector<std::uint8_t> StreamBytes() {
    std::ifstream in(std::filesystem::path(Undo().GetFilePath().ToUtf8()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The bytes of the last record.
  std::vector<std::uint8_t> LastRecord() {
    const std::vector<std::uint8_t> bytes = StreamBytes();
    // The last record reaches to the end of the file, so its start is enough to cut it out. There
    // must be at least one record: with none, the count minus one is not a valid index.
    const auto start = static_cast<std::ptrdiff_t>(Undo().GetRecordOffset(Undo().GetRecordCount() - 1));
    return {bytes.begin() + start, bytes.end()};
  }

  // Replays the last record's body into the document.
  bool ReplayLast(CUndo* redo = nullptr) {
    // ReplaySettingsUndo reads from the current position and expects the body there, so the head
    // has to be skipped first.
    Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(Undo().GetRecordCount() - 1) + kRecordHeadBytes),
                CFile::begin);
    const bool replayed = document->ReplaySettingsUndo(Undo(), redo);
    // The seek and the replay moved the stream's position. It goes back behind the last record,
    // where the stream continues.
    Undo().SeekToEnd();
    return replayed;
  }

  // The document's id differs from one document to the next, so these four bytes are computed and
  // the rest is fixed.
  std::string Head() {
    const auto id = static_cast<DWORD>(document->GetID());
    // Lowest byte first, as the record stores it: an id of 0x00000102 gives 02 01 00 00.
    const std::vector<std::uint8_t> tag{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                        static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
    return "01000000 02000000 " + ToHex(tag) + " C8000000 00000000";
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  KxObjectRef<CQUARNDataBase> document;
};

TEST_F(DocumentSettings, TheRecordOfANewDrawingsSettings) {
  ASSERT_TRUE(document->RecordSettingsUndo(&Undo(), 0));  // the mode given does not matter
  EXPECT_EQ(1u, Undo().GetRecordCount());
  // No reference to the document, which owns the stream.
  EXPECT_EQ(nullptr, Undo().GetRecordObject(0));
  const std::string expected = Head() +
                               "| 0000000000000000 0000000000000000 0000000000000000  # base point\n"
                               "| 0000 000000000000F03F 000000000000F03F              # grid\n"
                               "| 0000 000000000000F03F 000000000000F03F              # snap\n"
                               "| 0000000000000000 0000 0000                          # snap angle, style, plane\n"
                               "| 0000000000000000 0000000000000000                   # snap base\n"
                               "| 00000000 000000000000F03F                           # ortho, line-type scale\n"
                               "| 000000C3 FFFF 000000C3 000000C3 0000                # colours, pen, fill\n"
                               "| 0000000000000000 000000000000F03F 0800 0000         # pen width, text\n"
                               "| 0000000000000000 0000 0000 0000                     # angles\n"
                               "| FFFF 0100 0200 0400                                 # weights, units\n"
                               "| 00000000 0000000000000000                           # points\n"
                               "| 0000 282D4454FB21E93F 01000000                      # polar, mirror text\n"
                               "| 02000000 0000 | 02000000 0000 | 02000000 0000       # no active names\n";
  EXPECT_EQ(ToHex(HexBytes(expected)), ToHex(LastRecord()));
  // 18 is three empty names of 6 bytes: a four-byte length and a two-byte terminator. The length
  // counts bytes and includes the terminator, hence 2 for an empty name and 12 for the five
  // letters of Walls.
  EXPECT_EQ(kRecordHeadBytes + kKxSettingsFixedBytes + 18, LastRecord().size());
}

TEST_F(DocumentSettings, EveryFieldHasItsPlaceAndWidth) {
  // The floating-point values set here are all different from one another, so two such fields that
  // changed places would show in the expected bytes.
  document->SetBasePointValue({0.25, 0.5, 0.75});
  // Wider than its field on purpose: 0x12345 loses its upper part and is recorded as 0x2345, bytes
  // 45 23. The snap mode 0x10007 and the polar mode 0x30009 below are cut the same way, to 7 and
  // 9.
  document->SetGridMode(0x12345);
  document->SetGridSpace({2.0, 3.0});
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapMode">(), LONGLONG{0x10007});
  document->SetSnapSpace({4.0, 5.0});
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapAngle">(), 6.0);
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapStyle">(), LONGLONG{1});
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapIso">(), LONGLONG{2});
  document->SetSnapBase({7.0, 8.0});
  // Four different bytes show that this field keeps its full width and is stored lowest byte
  // first, as 04 03 02 01.
  document->ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{0x01020304});
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 9.0);
  document->SetActiveColorValue(0xC2112233);
  document->SetActivePenStyle(100);
  document->SetActiveFillBkColorValue(0xC3000005);
  document->SetActiveFillColorValue(0xC3000006);
  document->SetActiveFillMode(3);
  document->SetActivePenWidth(0.125);
  document->SetActiveTextHeight(2.5);
  // Set in the order of the record, where the vertical value comes before the horizontal one: 24
  // is 1800 and 6 is 0600.
  document->SetActiveTextVerJustify(24);
  document->SetActiveTextHorJustify(6);
  document->ChangeDescribedSetting(KxSettingNamed<u"Angbase">(), 1.5);
  document->ChangeDescribedSetting(KxSettingNamed<u"Angdir">(), LONGLONG{1});
  document->ChangeDescribedSetting(KxSettingNamed<u"Aunits">(), LONGLONG{3});
  document->ChangeDescribedSetting(KxSettingNamed<u"Auprec">(), LONGLONG{2});
  document->ChangeDescribedSetting(KxSettingNamed<u"DefaultLineWeight">(), LONGLONG{35});
  document->SetLineWeightDisplay(0);
  document->ChangeDescribedSetting(KxSettingNamed<u"Lunits">(), LONGLONG{4});
  document->ChangeDescribedSetting(KxSettingNamed<u"Luprec">(), LONGLONG{8});
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{0x22});
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 10.0);
  document->ChangeDescribedSetting(KxSettingNamed<u"PolarTrack">(), LONGLONG{0x30009});
  document->ChangeDescribedSetting(KxSettingNamed<u"PolarTrackAngle">(), -3.0);
  // A new drawing records 1 here, so 0 is the value that shows the setter at work. The same holds
  // for the line-weight display above.
  document->SetMirrorText(0);
  document->SetActiveLayer(u"walls");
  document->SetActiveDimStyle(u"Metric");
  document->ChangeDescribedSetting(KxSettingNamed<u"OsnapMode">(), LONGLONG{0x3FF});  // not recorded

  // The setters above wrote records of their own, each with the settings before its change. This
  // further record is the one that holds the final values, and LastRecord picks it.
  ASSERT_TRUE(document->RecordSettingsUndo(&Undo(), 2));
  const std::string expected = Head() +
                               "| 000000000000D03F 000000000000E03F 000000000000E83F  # base point\n"
                               "| 4523 0000000000000040 0000000000000840              # grid: low 16 bits\n"
                               "| 0700 0000000000001040 0000000000001440              # snap: low 16 bits\n"
                               "| 0000000000001840 0100 0200                          # snap angle, style, plane\n"
                               "| 0000000000001C40 0000000000002040                   # snap base\n"
                               "| 04030201 0000000000002240                           # ortho, line-type scale\n"
                               "| 332211C2 6400 050000C3 060000C3 0300                # colours, pen, fill\n"
                               "| 000000000000C03F 0000000000000440 1800 0600         # pen width, text\n"
                               "| 000000000000F83F 0100 0300 0200                     # angles\n"
                               "| 2300 0000 0400 0800                                 # weights, units\n"
                               "| 22000000 0000000000002440                           # points\n"
                               "| 0900 00000000000008C0 00000000                      # polar, mirror text\n"
                               "| 0C000000 570061006C006C0073000000                   # Walls, as the table spells it\n"
                               "| 02000000 0000                                       # no text style\n"
                               "| 0E000000 4D0065007400720069006300 0000              # Metric\n";
  EXPECT_EQ(ToHex(HexBytes(expected)), ToHex(LastRecord()));
}

// The name goes into the failure messages, since the cases run in a loop within one test.
struct SetterCase {
  const char* name;
  std::function<void(CQUARNDataBase&)> set;
};

TEST_F(DocumentSettings, EachSetterRecordsTheSettingsBeforeItsChangeAndMarksTheDocument) {
  const std::vector<SetterCase> cases = {
      {"ActiveLayer", [](CQUARNDataBase& d) { d.SetActiveLayer(u"Walls"); }},
      {"ActiveTextStyle", [](CQUARNDataBase& d) { d.SetActiveTextStyle(u"notes"); }},
      {"ActiveDimStyle", [](CQUARNDataBase& d) { d.SetActiveDimStyle(u"Metric"); }},
      {"ActiveFillMode", [](CQUARNDataBase& d) { d.SetActiveFillMode(2); }},
      {"ActivePenStyle", [](CQUARNDataBase& d) { d.SetActivePenStyle(0xFFFE); }},
      {"ActivePenWidth", [](CQUARNDataBase& d) { d.SetActivePenWidth(0.5); }},
      {"ActiveTextHeight", [](CQUARNDataBase& d) { d.SetActiveTextHeight(2.0); }},
      {"ActiveTextHorJustify", [](CQUARNDataBase& d) { d.SetActiveTextHorJustify(2); }},
      {"ActiveTextVerJustify", [](CQUARNDataBase& d) { d.SetActiveTextVerJustify(100); }},
      {"BasePoint",
       [](CQUARNDataBase& d) {
         d.SetBasePointValue({1, 2, 3});
       }},
      {"GridMode", [](CQUARNDataBase& d) { d.SetGridMode(1); }},
      {"LineTypeScale", [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 0.5); }},
      {"OrthoMode", [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{1}); }},
      {"OsnapMode", [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"OsnapMode">(), LONGLONG{5}); }},
      {"PtMode", [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{3}); }},
      {"PtSize", [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 0.2); }},
      {"SnapMode", [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"SnapMode">(), LONGLONG{1}); }},
      {"ActiveColor", [](CQUARNDataBase& d) { d.SetActiveColorValue(0xC3000001); }},
  };
  for (const SetterCase& c : cases) {
    // A new document for each case, so that the record count starts from zero and no earlier
    // setter's value is still there.
    document = MakeDocument();
    // A copy, so the setter cannot change it. The active colour and the active table entries are
    // not part of these values and have to be compared on their own.
    const KxDrawingSettings before = KxDocumentSettings::Of(*document).GetValues();
    const DWORD colorBefore = KxDocumentSettings::Of(*document).GetActiveColor().GetColorValue();
    c.set(*document);
    EXPECT_EQ(1u, Undo().GetRecordCount()) << c.name;
    EXPECT_TRUE(document->IsModified()) << c.name;
    // Guards against a case that passes without doing anything, such as one that sets the value a
    // new drawing already has. The active entries start out null, so a non-null one counts as a
    // change.
    const bool changed =
        KxDocumentSettings::Of(*document).GetValues() != before || KxDrawingTables::Of(*document).GetActiveLayer() ||
        KxDrawingTables::Of(*document).GetActiveTextStyle() || KxDrawingTables::Of(*document).GetActiveDimStyle() ||
        KxDocumentSettings::Of(*document).GetActiveColor().GetColorValue() != colorBefore;
    EXPECT_TRUE(changed) << c.name;

    // The record holds what was there before.
    ASSERT_TRUE(ReplayLast()) << c.name;
    KxDrawingSettings expected = before;
    // The snap-to-object setter writes a record, but the record has no place for its value. After
    // the replay the new value 5 is therefore still there, and the expectation takes it over from
    // the document.
    expected.osnapMode = KxDocumentSettings::Of(*document).GetValues().osnapMode;  // not part of the record
    EXPECT_EQ(expected, KxDocumentSettings::Of(*document).GetValues()) << c.name;
    EXPECT_EQ(colorBefore, KxDocumentSettings::Of(*document).GetActiveColor().GetColorValue()) << c.name;
  }
}

// The cases share one document, which works because none of them may alter it. If one did, the
// cases after it would fail as well.
TEST_F(DocumentSettings, UnusableValuesChangeNothingAndRecordNothing) {
  const std::vector<SetterCase> cases = {
      {"unknown layer", [](CQUARNDataBase& d) { d.SetActiveLayer(u"Roof"); }},
      {"unknown text style", [](CQUARNDataBase& d) { d.SetActiveTextStyle(u"Roof"); }},
      {"unknown dimension style", [](CQUARNDataBase& d) { d.SetActiveDimStyle(u""); }},
      {"text height 0", [](CQUARNDataBase& d) { d.SetActiveTextHeight(0.0); }},
      {"text height -1", [](CQUARNDataBase& d) { d.SetActiveTextHeight(-1.0); }},
      {"line-type scale 0",
       [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 0.0); }},
      {"line-type scale -1",
       [](CQUARNDataBase& d) { d.ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), -1.0); }},
  };
  for (const SetterCase& c : cases) {
    c.set(*document);
    EXPECT_EQ(0u, Undo().GetRecordCount()) << c.name;
    EXPECT_FALSE(document->IsModified()) << c.name;
    // A default-constructed settings value equals that of an untouched document, so one comparison
    // covers each field in it.
    EXPECT_EQ(KxDrawingSettings{}, KxDocumentSettings::Of(*document).GetValues()) << c.name;
    EXPECT_EQ(nullptr, KxDrawingTables::Of(*document).GetActiveLayer()) << c.name;
  }
}

TEST_F(DocumentSettings, SwitchesOutsideTheRecordAreStoredWithoutUndo) {
  document->SetLineWeightDisplay(0);
  document->ChangeDescribedSetting(KxSettingNamed<u"InsertGripMode">(), LONGLONG{-2});
  // The lowest 32-bit value, written as a difference because 2147483648 does not fit an int. Its
  // magnitude does not fit one either, but it does fit the unsigned field, as 0x80000000.
  document->ChangeDescribedSetting(KxSettingNamed<u"GripSnap">(), LONGLONG{-2147483647 - 1});
  document->SetMirrorText(-1);
  document->SetKeepAttribHeight(-1);
  document->SetLayerZeroByBlock(1);
  document->SetUndoLimit(3);
  document->SetSupportPath(u"a");
  document->SetFileVersion(401);
  EXPECT_EQ(0u, Undo().GetRecordCount());
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(0, KxDocumentSettings::Of(*document).GetValues().lineWeightDisplay);
  // This switch and the grip snap store the magnitude of a negative number, so -2 becomes 2.
  // Mirror text and the attribute height keep the sign instead, and -1 becomes 0xFFFFFFFF.
  EXPECT_EQ(2u, KxDocumentSettings::Of(*document).GetValues().insertGripMode);
  EXPECT_EQ(0x80000000u, KxDocumentSettings::Of(*document).GetValues().gripSnap);
  EXPECT_EQ(0xFFFFFFFFu, KxDocumentSettings::Of(*document).GetValues().mirrorText);  // widened with its sign
  EXPECT_EQ(0xFFFFFFFFu, KxDocumentSettings::Of(*document).GetKeepAttribHeight());
}

TEST_F(DocumentSettings, SuppressedUndoStillChangesTheSetting) {
  RecordingControl control;
  // The flag suppresses the record alone. The setter must not take a missing record for a failure
  // and drop the change.
  control.validates = CUndo::kValidateNoUndo;
  document->SetControl(&control);
  document->SetActivePenWidth(0.7);
  EXPECT_EQ(0.7, document->GetActivePenWidth());
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(0u, Undo().GetRecordCount());
  // Checked beside the record count, so that bytes written without an entry in the count would
  // show too.
  EXPECT_EQ(0u, Undo().GetLength());
  // The control is a local and goes before the fixture's document does, so the document must let
  // go of its pointer first. The other tests that set a control end in the same way.
  document->SetControl(nullptr);
}

TEST_F(DocumentSettings, UngroupedRecordsAreKeptOutUntilAGroupOpens) {
  RecordingControl control;
  control.validates = CUndo::kValidateNoUngroupedUndo;
  document->SetControl(&control);
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 1.0);
  // The change to 1.0 was made outside a group and left no record.
  EXPECT_EQ(0u, Undo().GetRecordCount());
  document->StoreUndo(kUndoGroupBegin);
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 2.0);
  document->StoreUndo(kUndoGroupEnd);
  // Three records: the opening mark, the settings before the change to 2.0, and the closing mark.
  EXPECT_EQ(3u, Undo().GetRecordCount());
  EXPECT_EQ(0, Undo().GetGroupDepth());
  document->SetControl(nullptr);
}

TEST_F(DocumentSettings, GroupMarksFollowTheActionValidationFlags) {
  struct Case {
    DWORD validates;
    int kind;
    bool written;
  };
  RecordingControl control;
  document->SetControl(&control);
  // With 0x8 the two group marks are held back while kind 3 still passes. With 0x80 both kinds
  // tried, 3 and the opening mark, are held back.
  for (const Case& c :
       {Case{0, kUndoGroupBegin, true}, Case{0x8, kUndoGroupBegin, false}, Case{0x8, kUndoGroupEnd, false},
        Case{0x8, 3, true}, Case{0x80, 3, false}, Case{0x80, kUndoGroupBegin, false}}) {
    control.validates = c.validates;
    // The stream is shared by the cases and keeps what the earlier ones wrote, so each case is
    // judged by the growth of the count and not by its total.
    const size_t before = Undo().GetRecordCount();
    document->StoreUndo(c.kind);
    EXPECT_EQ(c.written ? before + 1 : before, Undo().GetRecordCount()) << c.validates << " " << c.kind;
  }
  document->SetControl(nullptr);
  auto noUndo = KxMakeObject<CQUARNDataBase>();
  noUndo->StoreUndo(kUndoGroupBegin);  // no stream: nothing to do
  // A null stream is reported as false, while StoreUndo above simply returns.
  EXPECT_FALSE(noUndo->RecordSettingsUndo(nullptr, 2));
}

TEST_F(DocumentSettings, AStreamPastItsLimitIsEmptiedAndTheChangeGoesUnrecorded) {
  auto* erased = new TestFigure;
  document->GetModelEntities().Add(erased);
  // A figure marked as deleted stays in the collection, where GetCountAll still counts it, until
  // it is purged.
  erased->SetDeleted(TRUE);
  document->SetUndoLimit(0);                                                   // any length is past it
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{1});  // the empty stream is within the limit
  ASSERT_EQ(1u, Undo().GetRecordCount());
  // The first record made the stream longer than the limit of 0. This change finds it too long, so
  // the stream is emptied and the value goes from 1 to 2 without a record.
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{2});
  EXPECT_EQ(2, KxDocumentSettings::Of(*document).GetValues().ptMode);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(0u, Undo().GetRecordCount());
  EXPECT_EQ(0u, Undo().GetLength());
  // Once the stream is empty, no record is left that could bring the erased figure back.
  EXPECT_EQ(0, document->GetModelEntities().GetCountAll());  // the erased figure was purged
}

TEST_F(DocumentSettings, AReplayKeepsActiveEntriesWhoseNamesAreGone) {
  document->SetActiveLayer(u"Walls");
  document->SetActiveTextStyle(u"Notes");
  // The third record, index 2. It is written before the change, so besides the two names it holds
  // ortho mode 0.
  document->ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{1});  // records Walls and Notes
  // The pointer is taken while Walls is still the active layer; the next call makes 0 the active
  // one.
  auto* walls = static_cast<NamedEntry*>(KxDrawingTables::Of(*document).GetActiveLayer());
  document->SetActiveLayer(u"0");
  // Renames the entry itself. The record holds the name and not the entry, so the replay searches
  // for Walls and finds nothing.
  walls->name = u"Outer walls";
  document->SetActiveTextStyle(u"STANDARD");

  RecordingControl control;
  // Attached after the setters have run, so the calls noted at the end come from the replay alone.
  document->SetControl(&control);
  const size_t records = Undo().GetRecordCount();
  // ReplayLast does not fit here: two more records were written after the one wanted, by the
  // changes to layer 0 and to STANDARD.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(2) + kRecordHeadBytes), CFile::begin);
  ASSERT_TRUE(document->ReplaySettingsUndo(Undo(), nullptr));
  Undo().SeekToEnd();
  EXPECT_EQ(CString(u"0"), document->GetActiveLayerName());          // renamed meanwhile: unchanged
  EXPECT_EQ(CString(u"Notes"), document->GetActiveTextStyleName());  // restored by name
  EXPECT_EQ(0u, KxDocumentSettings::Of(*document).GetValues().orthoMode);
  EXPECT_EQ(records, Undo().GetRecordCount());  // the replay itself records nothing
  // One call for the whole replay, not one for each setting it restores.
  EXPECT_EQ((std::vector<std::string>{"crosshair"}), control.calls);
  document->SetControl(nullptr);
}

TEST_F(DocumentSettings, AReplayFirstRecordsThePresentSettingsIntoTheRedoStream) {
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{7});
  // This change records 7, the value before it. Replaying that record brings 7 back, and the redo
  // stream must first receive 8.
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{8});
  CUndo redo;
  // The redo stream is a separate object that does not come from the document, so it has to be
  // told which document it belongs to.
  redo.SetDocument(document.get());
  ASSERT_TRUE(ReplayLast(&redo));
  EXPECT_EQ(7, KxDocumentSettings::Of(*document).GetValues().ptMode);
  ASSERT_EQ(1u, redo.GetRecordCount());
  // Records in the redo stream have the same head, so its body also starts at byte 20. Nothing is
  // passed for a further redo, and the replay then records nothing.
  redo.Seek(static_cast<LONGLONG>(kRecordHeadBytes), CFile::begin);
  ASSERT_TRUE(document->ReplaySettingsUndo(redo, nullptr));
  EXPECT_EQ(8, KxDocumentSettings::Of(*document).GetValues().ptMode);
}

TEST_F(DocumentSettings, AShortRecordFailsAndKeepsWhatWasRead) {
  document->SetBasePointValue({1, 2, 3});
  // The second call is the one that records {1, 2, 3}; the first recorded the zero point of a new
  // drawing.
  document->SetBasePointValue({4, 5, 6});
  // Cut the stream inside the grid spacing of the last record.
  const ULONGLONG start = Undo().GetRecordOffset(1) + kRecordHeadBytes;
  // The body keeps 24 bytes of base point, 2 of grid mode and 4 of the 8 bytes of the first
  // spacing. The read fails there, in the middle of a number.
  Undo().SetLength(start + 24 + 2 + 4);
  Undo().Seek(static_cast<LONGLONG>(start), CFile::begin);
  EXPECT_FALSE(document->ReplaySettingsUndo(Undo(), nullptr));
  // The base point comes before the cut, so it is already back from {4, 5, 6} to {1, 2, 3}
  // although the replay reports failure.
  EXPECT_EQ((KxPoint3d{1, 2, 3}), document->GetBasePoint());
}

TEST_F(DocumentSettings, TheControlFollowsTheDrawingAids) {
  RecordingControl control;
  document->SetControl(&control);
  document->ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{1});
  document->SetGridMode(1);
  // Until now there was no status bar: ortho mode gave one crosshair call and grid mode none. From
  // here on ortho gives both calls, while grid, snap and object snap give the status bar call
  // alone.
  control.statusBar = true;
  document->ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{0});
  document->SetGridMode(0);
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapMode">(), LONGLONG{1});
  document->ChangeDescribedSetting(KxSettingNamed<u"OsnapMode">(), LONGLONG{1});
  // The point mode is not a drawing aid and adds no call to the list.
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{1});
  EXPECT_EQ((std::vector<std::string>{"crosshair", "crosshair", "statusbar", "statusbar", "statusbar", "statusbar"}),
            control.calls);
  document->SetControl(nullptr);
}

TEST_F(DocumentSettings, TheBasePointCrossesAsAVariantPoint) {
  VARIANT notAPoint;
  VariantInit(&notAPoint);
  notAPoint.vt = VT_I4;
  notAPoint.lVal = 3;
  // A variant that is no array of coordinates is ignored: no record, no change and no modified
  // mark.
  document->GetDocumentInterface().put_BasePoint(notAPoint);
  EXPECT_EQ(0u, Undo().GetRecordCount());
  EXPECT_FALSE(document->IsModified());

  VARIANT point;
  VariantInit(&point);
  // Another document's base point serves as a ready array of three doubles, which the lines below
  // overwrite. The array belongs to the caller, so this leaves that document alone.
  ASSERT_EQ(S_OK, KxMakeObject<CQUARNDataBase>()->GetDocumentInterface().get_BasePoint(&point));
  double* values = static_cast<double*>(point.parray->pvData);
  values[0] = 1.5;
  values[1] = -2.0;
  values[2] = 4.0;
  document->GetDocumentInterface().put_BasePoint(point);
  // Frees the array before the same variant is filled again. The base point is compared after
  // this, so the document must have taken over the numbers and not the array.
  VariantClear(&point);
  EXPECT_EQ((KxPoint3d{1.5, -2.0, 4.0}), document->GetBasePoint());
  EXPECT_EQ(1u, Undo().GetRecordCount());

  ASSERT_EQ(S_OK, document->GetDocumentInterface().get_BasePoint(&point));
  EXPECT_EQ(VT_ARRAY | VT_R8, point.vt);
  EXPECT_EQ(3u, point.parray->rgsabound[0].cElements);
  EXPECT_EQ(-2.0, static_cast<double*>(point.parray->pvData)[1]);
  VariantClear(&point);
  // A missing result pointer must be refused and not written through.
  EXPECT_EQ(E_POINTER, document->GetDocumentInterface().get_BasePoint(nullptr));
}

TEST(DocumentFileVersion, CodesGiveTheSaveVersions) {
  struct Case {
    int code;
    WORD cad;
    LONG major;
    LONG minor;
  };
  // Codes 301, 399, 500 and 501 split into hundreds and remainder, so 399 gives 3 and 99. The
  // other codes listed give 5.1, among them 300 and 502, which lie right beside accepted ones. The
  // save version keeps the code as it is, except that 100 becomes 7.
  for (const Case& c :
       {Case{100, 7, 5, 1}, Case{301, 301, 3, 1}, Case{399, 399, 3, 99}, Case{500, 500, 5, 0}, Case{501, 501, 5, 1},
        Case{502, 502, 5, 1}, Case{300, 300, 5, 1}, Case{8, 8, 5, 1}, Case{0, 0, 5, 1}, Case{51, 51, 5, 1}}) {
    auto document = KxMakeObject<CQUARNDataBase>();
    // A starting version that no case expects, so a major or minor number left unset by
    // SetFileVersion would show.
    document->SetNativeVersion(4, 4);
    document->SetFileVersion(c.code);
    EXPECT_EQ(c.cad, document->GetCadSaveVersion()) << c.code;
    EXPECT_EQ(c.major, document->GetMajorVersion()) << c.code;
    EXPECT_EQ(c.minor, document->GetMinorVersion()) << c.code;
  }
}

}  // namespace
