// The named table every drawing table is built on: look-ups without regard
// to case and in list order, erased entries hidden, the spelling index of the
// tables that keep one, and the index kept in step with joins, leaves, moves
// and renames.

#include "document/tables/NamedTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/figure/Figure.h"
#include "core/object/ObjectRef.h"
#include "document/tables/NamedTableEntry.h"

namespace {

// An entry whose name changes either as every entry class changes it (with
// the note) or behind the table's back.
class Entry : public CKxFigure, public KxNamedTableEntry {
  DECLARE_DYNAMIC(Entry)

 public:
  explicit Entry(const CString& name = CString()) : CKxFigure(7, u"KXTEST"), m_name(name) {}
  CString GetTableEntryName() const override { return m_name; }
  void Rename(const CString& name) {
    m_name = name;
    NoteNameChanged();
  }
  void RenameUnnoted(const CString& name) { m_name = name; }

 private:
  CString m_name;
};

// An entry of another kind, in the same table.
class Other : public CKxFigure, public KxNamedTableEntry {
  DECLARE_DYNAMIC(Other)

 public:
  explicit Other(const CString& name) : CKxFigure(7, u"KXTEST"), m_name(name) {}
  CString GetTableEntryName() const override { return m_name; }

 private:
  CString m_name;
};

IMPLEMENT_DYNAMIC(Entry, CKxFigure)
IMPLEMENT_DYNAMIC(Other, CKxFigure)

using Table = KxNamedTable<Entry>;

Entry* Put(Table& table, const char16_t* name) {
  auto* entry = new Entry(name);
  table.Add(entry);
  return entry;
}

struct Case {
  const char16_t* name;
  Entry* found;
};

void ExpectLookUps(const Table& table, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(c.found, table.FindName(c.name)) << CString(c.name).ToUtf8();
}

std::vector<std::string> Names(const Table& table) {
  std::vector<std::string> names;
  for (const Entry& entry : table.Entries()) names.push_back(entry.GetTableEntryName().ToUtf8());
  return names;
}

TEST(NamedTable, FindsNamesWithoutRegardToCaseTheFirstLiveInListOrder) {
  auto table = KxMakeObject<Table>();
  Entry* door = Put(*table, u"Door");
  Entry* upper = Put(*table, u"DOOR");
  Entry* window = Put(*table, u"Window");
  ExpectLookUps(*table, {{u"door", door}, {u"DOOR", door}, {u"wINDOW", window}, {u"Wall", nullptr}, {u"", nullptr}});

  door->SetDeleted(TRUE);
  ExpectLookUps(*table, {{u"door", upper}, {u"Door", upper}});
  upper->SetDeleted(TRUE);
  ExpectLookUps(*table, {{u"door", nullptr}});
  door->SetDeleted(FALSE);  // an undone erase brings the name back
  ExpectLookUps(*table, {{u"DOOR", door}});
}

TEST(NamedTable, TheSpellingIndexAnswersFirstAndAnErasedSpellingHidesTheName) {
  auto table = KxMakeObject<Table>(Entry::GetThisClass());
  Entry* upper = Put(*table, u"DOOR");
  Entry* lower = Put(*table, u"door");
  ExpectLookUps(*table, {{u"DOOR", upper}, {u"door", lower}, {u"Door", upper}});

  upper->SetDeleted(TRUE);
  ExpectLookUps(*table, {{u"DOOR", nullptr}, {u"Door", lower}, {u"door", lower}});
  // The case-free look-up passes the spelling by.
  EXPECT_EQ(lower, table->FindFirst(u"DOOR"));

  Entry* again = Put(*table, u"DOOR");  // entered last, it takes the spelling over
  ExpectLookUps(*table, {{u"DOOR", again}});
}

TEST(NamedTable, ALookUpFollowsTheRenamesOfItsEntries) {
  auto table = KxMakeObject<Table>();
  Entry* door = Put(*table, u"Door");
  Entry* gate = Put(*table, u"Gate");
  door->Rename(u"Portal");
  ExpectLookUps(*table, {{u"door", nullptr}, {u"portal", door}, {u"gate", gate}});
  // Renamed onto a name that is taken: the first in list order answers.
  gate->Rename(u"PORTAL");
  door->Rename(u"portal");
  ExpectLookUps(*table, {{u"Portal", door}});
  door->SetDeleted(TRUE);
  ExpectLookUps(*table, {{u"Portal", gate}});
  // A name changed without the note no longer answers under the old name.
  gate->RenameUnnoted(u"Wall");
  ExpectLookUps(*table, {{u"Portal", nullptr}});
}

// The same entry filed in an owning table and in a table that only refers
// to it: a rename reaches both.
TEST(NamedTable, ARenameReachesEveryTableThatFilesTheEntry) {
  auto owner = KxMakeObject<Table>();
  auto referring = KxMakeObject<Table>();
  referring->SetOwnsObjects(false);
  Entry* door = Put(*owner, u"Door");
  referring->AddTail(door);
  ASSERT_EQ(door, referring->FindName(u"door"));
  door->Rename(u"Gate");
  for (const Table* table : {owner.get(), referring.get()}) {
    EXPECT_EQ(nullptr, table->FindName(u"door"));
    EXPECT_EQ(door, table->FindName(u"gate"));
  }
  referring->RemoveAll();
}

TEST(NamedTable, MembersThatLeaveAreForgottenByEveryLookUp) {
  auto table = KxMakeObject<Table>(Entry::GetThisClass());
  Entry* door = Put(*table, u"Door");
  Entry* gate = Put(*table, u"Gate");
  Put(*table, u"Wall");

  door->SetDeleted(TRUE);
  table->PurgeDeleted();
  ExpectLookUps(*table, {{u"Door", nullptr}, {u"door", nullptr}, {u"Gate", gate}});
  EXPECT_EQ(nullptr, table->FindEntry(u"door"));

  KxObjectRef<Entry> kept(new Entry(u"Kept"));
  table->AddTail(kept.get());
  ASSERT_EQ(kept.get(), table->FindName(u"Kept"));
  table->RemoveAt(table->GetMembers().Find(kept.get()));
  ExpectLookUps(*table, {{u"Kept", nullptr}, {u"kept", nullptr}});
  kept->Rename(u"Gate");  // no longer the table's business
  ExpectLookUps(*table, {{u"Gate", gate}});

  table->ReleaseAll();
  ExpectLookUps(*table, {{u"Gate", nullptr}, {u"wall", nullptr}});
  Entry* later = Put(*table, u"Gate");
  ExpectLookUps(*table, {{u"GATE", later}});
}

// A move takes the member out of the spelling index (only the case-free
// look-up finds it afterwards) but never out of the table.
TEST(NamedTable, AMovedMemberLeavesTheSpellingIndexAndStaysFindable) {
  auto table = KxMakeObject<Table>(Entry::GetThisClass());
  Entry* upper = Put(*table, u"DOOR");
  Entry* lower = Put(*table, u"door");
  ASSERT_TRUE(table->MoveBefore(lower, upper));
  EXPECT_EQ((std::vector<std::string>{"door", "DOOR"}), Names(*table));
  ExpectLookUps(*table, {{u"door", lower}, {u"DOOR", upper}, {u"Door", lower}});
  ASSERT_TRUE(table->MoveAfter(lower, upper));
  upper->SetDeleted(TRUE);
  ExpectLookUps(*table, {{u"DOOR", nullptr}, {u"door", lower}});
}

TEST(NamedTable, MoveSpellingTakesOnlyAFreeSpellingOfAnotherName) {
  auto table = KxMakeObject<Table>(Entry::GetThisClass());
  Entry* door = Put(*table, u"DOOR");
  Entry* gate = Put(*table, u"GATE");
  door->Rename(u"Door");
  table->MoveSpelling(u"DOOR", u"Door");  // a change of case keeps the old spelling
  ExpectLookUps(*table, {{u"DOOR", door}});
  door->Rename(u"GATE");
  table->MoveSpelling(u"DOOR", u"GATE");  // taken
  ExpectLookUps(*table, {{u"GATE", gate}});
  door->Rename(u"PORTAL");
  table->MoveSpelling(u"DOOR", u"PORTAL");
  ExpectLookUps(*table, {{u"PORTAL", door}, {u"DOOR", nullptr}});
}

TEST(NamedTable, TypedMembersPassOverEntriesOfOtherKinds) {
  auto table = KxMakeObject<Table>();
  auto* other = new Other(u"Door");
  table->Add(other);
  Entry* door = Put(*table, u"door");
  Entry* erased = Put(*table, u"Gate");
  erased->SetDeleted(TRUE);
  door->SetHandleText(u"2a");
  other->SetHandleText(u"2A");

  EXPECT_EQ(door, table->FindName(u"DOOR"));
  EXPECT_EQ(other, table->FindEntry(u"DOOR"));
  EXPECT_EQ(door, table->FindByHandle(u"2A"));
  EXPECT_EQ(nullptr, table->GetItem(0));
  EXPECT_EQ(door, table->GetItem(1));
  EXPECT_EQ(nullptr, table->GetItem(2));
  EXPECT_EQ(nullptr, table->GetItem(-1));
  EXPECT_EQ((std::vector<std::string>{"door"}), Names(*table));
  EXPECT_EQ(door->GetIDispatch(FALSE), table->FindNameDispatch(u"Door"));
}

// As a name comparison reads them: a name looked up ends at its first NUL,
// an entry's name counts whole.
TEST(NamedTable, ANameLookedUpEndsAtItsFirstNul) {
  auto table = KxMakeObject<Table>();
  Entry* plain = Put(*table, u"A");
  auto* inner = new Entry(CString(u"D\0E", 3));
  table->Add(inner);
  EXPECT_EQ(plain, table->FindName(CString(u"a\0x", 3)));
  EXPECT_EQ(nullptr, table->FindName(CString(u"D\0E", 3)));
  EXPECT_EQ(nullptr, table->FindName(u"D"));
}

}  // namespace
