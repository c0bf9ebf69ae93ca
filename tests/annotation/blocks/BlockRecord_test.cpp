// The block's records byte for byte: the native form at its gates (2.0 for
// the origin's z, 2.6 for the xref fields, 4.5 for the head), the internet
// form before and from 3.1, ordinary and xref blocks, the name's leading
// "*", the attribute flag recomputed on both sides, the undo round trip
// and damaged input.

#include <gtest/gtest.h>

#include <string>

#include "annotation/blocks/Block.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// An attribute definition as far as the block sees one: type code 2, and
// empty records so that the block's own bytes stay readable.
class TestAttrib : public CKxFigure {
 public:
  TestAttrib() : CKxFigure(kxTypeAttrib, u"KXATTRIB") { EnableAutomation(); }
  static CObject* Create() { return new TestAttrib; }
  void SerializeNative(CKxArchive& /*archive*/) override {}
  void SerializeInternet(CKxArchive& /*archive*/) override {}
  // Makes the copy a TestAttrib again, so that a cloned block still holds an attribute.
  CKxFigure* Clone() override {
    auto* copy = new TestAttrib;
    copy->CopyProperties(this);
    return copy;
  }
};

class BlockRecordEnvironment : public ::testing::Environment {
 public:
  // Reading an entity list makes each entity from its type code, so the code 2 needs a maker
  // before the first record is loaded.
  void SetUp() override { KxRegisterObjectFactory(kxTypeAttrib, &TestAttrib::Create); }
};
// The variable exists only to make the call during static initialisation, before the tests run.
// Googletest takes ownership of the environment and deletes it, so nothing here may.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new BlockRecordEnvironment);

// "DOOR" at (1.5, -2, 3) with one live and one erased attribute; an xref
// block instead names its drawing and holds nothing.
KxObjectRef<CKxBlock> MakeBlock(bool xref) {
  auto block = KxMakeObject<CKxBlock>();
  block->SetHandleText(u"1A");
  block->SetNameValue(u"DOOR");
  // All three values are exact in 4-byte floats as well as in doubles, so the tests can compare
  // them with EXPECT_EQ after either form has been read.
  block->SetOriginValue({1.5, -2.0, 3.0});
  if (xref) {
    block->SetXrefFlagValue(kKxXrefOn);
    block->SetXrefPathValue(u"C:/x/X.dwg");
  } else {
    block->GetEntities().Add(new TestAttrib);
    auto* erased = new TestAttrib;
    block->GetEntities().Add(erased);
    // Erased only once it is in the list. The list then has two members, one of them live, and
    // both the records and a clone must leave this one out.
    erased->SetDeleted(TRUE);
  }
  return block;
}

constexpr const char* kShortHead = "FFFEFF00 FFFEFF02 31004100 00000000\n";
constexpr const char* kName = "FFFEFF04 4400 4F00 4F00 5200\n";
// Kept apart from the z, because a record below 2.0 stops after x and y.
constexpr const char* kXY = "000000000000F83F 00000000000000C0\n";
constexpr const char* kZ = "0000000000000840\n";
// The origin in three 4-byte numbers, as the internet cases for 3.0 and 3.1 have it; the internet
// case for 4.6 uses the 8-byte pieces.
constexpr const char* kFloatXYZ = "0000C03F 000000C0 00004040\n";
constexpr const char* kHasAttribs = "02000000\n";
constexpr const char* kNoAttribs = "00000000\n";
constexpr const char* kOrdinary = "00000000 FFFEFF00\n";
constexpr const char* kXref = "01000000 FFFEFF0A 4300 3A00 2F00 7800 2F00 5800 2E00 6400 7700 6700\n";
// A count of 1, then the type code 2. TestAttrib writes nothing of its own, so the entry ends
// there.
constexpr const char* kOneAttrib = "01000000 02000000  # the live attribute only\n";

struct RecordCase {
  const char* name;
  ArchiveSetup setup;
  bool internet;
  bool xref;
  // True for the native cases below 4.5. The test then puts the bytes of DefaultFigureHead in
  // front of ownHex; from 4.5 on ownHex brings its own short head, and the internet form has none.
  bool figureHead;
  std::string ownHex;
  // False only for version 1.9, where the z is not in the record and has to read as 0.
  bool readsZ;
  bool readsXref;  // the xref fields are in the record
};

// The pieces it joins are constexpr and so are ready whenever the static initialisation of kCases
// calls it.
std::string S(std::initializer_list<const char*> parts) {
  std::string joined;
  for (const char* part : parts) joined += part;
  return joined;
}

// The versions stand on both sides of the gates: 1.9 and 2.5 for the z, 2.5 and 4.4 for the xref
// fields, 4.4 and 4.5 for the head, 3.0 and 3.1 for the internet form. A change to a gate needs a
// case on either side of it.
const RecordCase kCases[] = {
    {"Native51",
     {.major = 5, .minor = 1},
     false,
     false,
     false,
     S({kShortHead, kName, kXY, kZ, kHasAttribs, kOrdinary, kOneAttrib}),
     true,
     true},
    {"Native51Xref",
     {.major = 5, .minor = 1},
     false,
     true,
     false,
     S({kShortHead, kName, kXY, kZ, kNoAttribs, kXref}),
     true,
     true},
    // Old floats leave the origin at 8 bytes.
    {"Native45OldFloats",
     {.major = 4, .minor = 5, .oldFloats = true},
     false,
     false,
     false,
     S({kShortHead, kName, kXY, kZ, kHasAttribs, kOrdinary, kOneAttrib}),
     true,
     true},
    {"Native44",
     {.major = 4, .minor = 4},
     false,
     false,
     true,
     S({kName, kXY, kZ, kHasAttribs, kOrdinary, kOneAttrib}),
     true,
     true},
    {"Native44Xref", {.major = 4, .minor = 4}, false, true, true, S({kName, kXY, kZ, kNoAttribs, kXref}), true, true},
    // Below 2.6 a reader sees no xref flag and expects entities: an xref
    // block written there carries its (empty) list.
    {"Native25Xref",
     {.major = 2, .minor = 5},
     false,
     true,
     true,
     S({kName, kXY, kZ, kNoAttribs, "00000000"}),
     true,
     false},
    {"Native19", {.major = 1, .minor = 9}, false, false, true, S({kName, kXY, kHasAttribs, kOneAttrib}), false, false},
    {"Internet30",
     {.major = 3, .minor = 0},
     true,
     false,
     false,
     S({kName, kFloatXYZ, kHasAttribs, kOneAttrib}),
     true,
     false},
    {"Internet30Xref",
     {.major = 3, .minor = 0},
     true,
     true,
     false,
     S({kName, kFloatXYZ, kNoAttribs, "00000000"}),
     true,
     false},
    {"Internet31Xref",
     {.major = 3, .minor = 1},
     true,
     true,
     false,
     S({kName, kFloatXYZ, kNoAttribs, kXref}),
     true,
     true},
    {"Internet46",
     {.major = 4, .minor = 6},
     true,
     false,
     false,
     S({kName, kXY, kZ, kHasAttribs, kOrdinary, kOneAttrib}),
     true,
     true},
};

using quarn::test::Serialize;

class BlockRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(BlockRecord, WritesTheFixtureAndReadsItBack) {
  const RecordCase& c = GetParam();
  const auto own = HexBytes(c.ownHex);
  const auto expected = c.figureHead ? Concat({quarn::test::DefaultFigureHead(c.setup), own}) : own;
  auto block = MakeBlock(c.xref);
  // Compared as hex text, so that a failure prints the differing bytes.
  EXPECT_EQ(ToHex(expected), ToHex(StoreBytes(c.setup, [&](CKxArchive& a) { Serialize(*block, a, c.internet); })));

  auto loaded = KxMakeObject<CKxBlock>();
  EXPECT_EQ(0u, LoadBytes(c.setup, expected, [&](CKxArchive& a) { Serialize(*loaded, a, c.internet); }));
  EXPECT_EQ(CString(u"DOOR"), loaded->GetName());
  EXPECT_EQ(1.5, loaded->GetOriginPoint().x);
  EXPECT_EQ(-2.0, loaded->GetOriginPoint().y);
  EXPECT_EQ(c.readsZ ? 3.0 : 0.0, loaded->GetOriginPoint().z);
  // An xref block survives only where the record has the fields. Native25Xref writes an xref block
  // but reads back an ordinary one with an empty path.
  const bool xrefRead = c.xref && c.readsXref;
  EXPECT_EQ(xrefRead ? kKxXrefOn : kKxXrefOff, loaded->GetXrefFlag());
  EXPECT_EQ(xrefRead ? CString(u"C:/x/X.dwg") : CString(), loaded->GetXrefPath());
  EXPECT_EQ(c.xref ? 0 : 1, loaded->GetEntities().GetCount());
  // The flag follows from the entities the block holds: the one live attribute gives
  // kHoldsAttributes, the empty xref block gives 0.
  EXPECT_EQ(c.xref ? 0u : CKxBlock::kHoldsAttributes, loaded->GetAttributeFlag());
}

// The case's name becomes the end of the test's name, so it must be unique in the table and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Gates, BlockRecord, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* storedHex;
  const char16_t* read;
};

// Just one star goes: two stars leave "*DOOR", and a lone star leaves an empty name, which is no
// error.
const NameCase kNameCases[] = {
    {"Plain", "FFFEFF04 4400 4F00 4F00 5200", u"DOOR"},
    {"OneStar", "FFFEFF05 2A00 4400 4F00 4F00 5200", u"DOOR"},
    {"TwoStars", "FFFEFF06 2A00 2A00 4400 4F00 4F00 5200", u"*DOOR"},
    {"OnlyAStar", "FFFEFF01 2A00", u""},
};

class BlockName : public ::testing::TestWithParam<NameCase> {};

// The stored attribute flag (2) is not believed: without attributes it reads 0.
TEST_P(BlockName, ALeadingStarIsDroppedOnReadingInBothForms) {
  const NameCase& c = GetParam();
  for (const bool internet : {false, true}) {
    const ArchiveSetup setup{.major = 5, .minor = 1};
    // At 5.1 the two forms differ here only in the head; all that follows is shared. The closing
    // four zero bytes are the count of an empty entity list.
    const std::string head = internet ? "" : kShortHead;
    const auto bytes = HexBytes(head + c.storedHex + " " + kXY + kZ + kHasAttribs + kOrdinary + "00000000");
    auto loaded = KxMakeObject<CKxBlock>();
    EXPECT_EQ(0u, LoadBytes(setup, bytes, [&](CKxArchive& a) { Serialize(*loaded, a, internet); }));
    EXPECT_EQ(CString(c.read), loaded->GetName()) << internet;
    EXPECT_EQ(0u, loaded->GetAttributeFlag()) << internet;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, BlockName, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockRecordDamage, ACutRecordEndsInTheArchiveException) {
  const ArchiveSetup setup{.major = 5, .minor = 1};
  const auto whole = HexBytes(S({kShortHead, kName, kXY, kZ, kHasAttribs, kXref}));
  // The whole record has 84 bytes: head 16, name 12, origin 24, flag 4, xref fields 28. The cuts
  // therefore fall in the head (2), in the name (20), in the origin's y (40) and in the last
  // character of the path (83).
  for (const std::size_t length : {std::size_t{2}, std::size_t{20}, std::size_t{40}, whole.size() - 1}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    auto block = KxMakeObject<CKxBlock>();
    EXPECT_THROW(LoadBytes(setup, cut, [&](CKxArchive& a) { block->SerializeNative(a); }), CArchiveException) << length;
  }
}

// An entity count the data cannot hold, and an unknown type code, are the
// list record's file error; the block keeps no half-read entity.
TEST(BlockRecordDamage, ADamagedEntityListEndsInTheFileException) {
  const ArchiveSetup setup{.major = 5, .minor = 1};
  // The first list claims far more entities than the bytes that follow could hold. The second
  // claims two: the first is a good attribute, the second has a type code with no maker.
  for (const char* list : {"FFFFFF7F 02000000", "02000000 02000000 63000000"}) {
    const auto bytes = HexBytes(S({kShortHead, kName, kXY, kZ, kHasAttribs, kOrdinary}) + list);
    auto block = KxMakeObject<CKxBlock>();
    EXPECT_THROW(LoadBytes(setup, bytes, [&](CKxArchive& a) { block->SerializeNative(a); }), CFileException) << list;
    // GetCountAll counts erased members too, so 0 means that even the good attribute read before
    // the bad type code is gone from the list.
    EXPECT_EQ(0, block->GetEntities().GetCountAll()) << list;
  }
}

TEST(BlockDefaults, ANewBlockIsAnEmptyOrdinaryBlockAtTheOrigin) {
  auto block = KxMakeObject<CKxBlock>();
  EXPECT_EQ(kxTypeBlock, block->GetTypeCode());
  EXPECT_EQ(CString(u"KXBLOCK"), block->GetType());
  EXPECT_TRUE(block->GetName().IsEmpty());
  EXPECT_EQ(0.0, block->GetOriginPoint().z);
  EXPECT_EQ(0, block->GetEntities().GetCountAll());
  EXPECT_FALSE(block->IsXref());
  // Both ways to the entities must give the same list object, not two lists with equal contents.
  EXPECT_EQ(block->GetEntityList(), &block->GetEntities());
}

TEST(BlockClone, TheCopyOwnsCopiesOfTheLiveEntities) {
  auto block = MakeBlock(false);
  // Clone returns the base type, and the reference takes over the new block, so it is released
  // when the test ends.
  KxObjectRef<CKxBlock> copy(static_cast<CKxBlock*>(block->Clone()));
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(CString(u"DOOR"), copy->GetName());
  // The original has the handle "1A". A handle names one object, so the copy starts without one.
  EXPECT_TRUE(copy->GetHandle().IsEmpty());
  // The original has two members counting the erased one. Exactly 1 here means the erased
  // attribute was not copied at all, rather than copied and still hidden.
  ASSERT_EQ(1, copy->GetEntities().GetCountAll());
  CKxObject* entity = copy->GetEntities().GetHead();
  EXPECT_NE(block->GetEntities().GetHead(), entity);
  EXPECT_EQ(&copy->GetEntities(), entity->GetOwnerList());
  EXPECT_EQ(3.0, copy->GetOriginPoint().z);
}

class BlockUndo : public quarn::test::DrawingTest {};

TEST_F(BlockUndo, ReadUndoRestoresTheBlocksOwnFields) {
  // An xref block, so that flag and path differ from a new block's defaults. The reference gives
  // up the block because the document's table owns it from the next line on.
  auto* block = MakeBlock(true).release();
  document->GetBlocks().Add(block);
  // Empties the undo stream after the block has joined the drawing, so that the record saved next
  // is the only one; OnlyRecordBody checks for exactly one.
  document->GetUndo()->ReleaseObjects();
  ASSERT_EQ(1, block->SaveUndo(static_cast<int>(kUndoModified)));

  CUndo& undo = OnlyRecordBody();
  // Replayed into a new block instead of the saved one, so that each value checked below must have
  // come from the record.
  auto replayed = KxMakeObject<CKxBlock>();
  ASSERT_TRUE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // The record is the last in the stream, so nothing may be left behind it: ReadUndo must take
  // exactly as many bytes as SaveUndo wrote.
  EXPECT_EQ(0u, undo.GetLength() - undo.GetPosition());
  EXPECT_EQ(CString(u"DOOR"), replayed->GetName());
  EXPECT_EQ(1.5, replayed->GetOriginPoint().x);
  EXPECT_EQ(-2.0, replayed->GetOriginPoint().y);
  EXPECT_EQ(3.0, replayed->GetOriginPoint().z);
  EXPECT_EQ(kKxXrefOn, replayed->GetXrefFlag());
  EXPECT_EQ(CString(u"C:/x/X.dwg"), replayed->GetXrefPath());
}

TEST_F(BlockUndo, AShortRecordFailsAndChangesNoneOfTheBlocksOwnFields) {
  auto* block = MakeBlock(true).release();
  document->GetBlocks().Add(block);
  CUndo& undo = *document->GetUndo();
  undo.ReleaseObjects();
  ASSERT_EQ(1, block->SaveUndo(static_cast<int>(kUndoModified)));
  // Two bytes off the end leave the start of the record whole, so the reading begins well and
  // fails only later.
  undo.SetLength(undo.GetLength() - 2);

  // The body begins 20 head bytes after the record's offset, as in OnlyRecordBody.
  undo.Seek(static_cast<LONGLONG>(undo.GetRecordOffset(0) + kRecordHeadBytes), CFile::begin);
  auto replayed = KxMakeObject<CKxBlock>();
  EXPECT_FALSE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // Name and flag still have a new block's values, so nothing that was read ahead of the cut has
  // been taken over. A failed undo must not leave a block that is half old and half new.
  EXPECT_TRUE(replayed->GetName().IsEmpty());
  EXPECT_FALSE(replayed->IsXref());
}

}  // namespace
