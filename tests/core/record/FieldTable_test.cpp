// The records a field table compiles, on a small owner of every kind of
// field: the bytes of a record at each float rule and gate, both directions
// through a buffer that holds the whole record and one every value crosses,
// strings and hooks in their places, the undo record whole and cut, the
// copy and the defaults.

#include "core/record/FieldTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::ArchiveSetup;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;

// The sign change shows whether the conversion was applied: 0.75 is stored as -0.75, and loading
// does not turn it back.
double Negated(double value) { return -value; }

// Reads the record's file by its path through a second stream, so the position of the CUndo itself
// stays where it was.
std::vector<std::uint8_t> FileBytes(const CUndo& undo) {
  std::ifstream in(std::filesystem::path(undo.GetFilePath().ToUtf8()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Undo streams in a folder of the test's own.
class FieldTableUndo : public ::testing::Test {
 protected:
  // Set in the constructor, so that the variable is in force before a test body makes its first
  // CUndo.
  FieldTableUndo() { env.Set("QUARN_TEMP_DIR", temp.path().string()); }

  // Declared before env and therefore destroyed after it: the folder outlives the setting that
  // names it.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

// Each field but the plain ones carries a different rule, so that a rule applied to the wrong
// field changes the bytes. corner is split into two fields with rules of their own, and its z has
// none, which lets the copy test see that only listed members travel.
struct Numbers {
  double length = 0;
  WORD flags = 0;
  KxPoint3d corner;
  SHORT offset = 0;
  double angle = 0;

  static const KxFieldTable<Numbers>& Table() {
    // Both arrays are static because they are passed to Of as template arguments, which need
    // static storage.
    static constexpr KxStoredField<Numbers> kFields[] = {
        KxField("Length", &Numbers::length).Default(2.5),
        KxField("Flags", &Numbers::flags).Default(3),
        KxField("CornerX", &Numbers::corner, &KxPoint3d::x).RawNative(),
        KxField("CornerY", &Numbers::corner, &KxPoint3d::y).NativeFrom(4, 0),
        KxField("Offset", &Numbers::offset).NotInternet().Default(-2),
        KxField("Angle", &Numbers::angle).StoredAs(Negated).NotInUndo(),
    };
    // Indexes into kFields: y, x, flags, length, offset, angle. The angle is listed here although
    // NotInUndo keeps it out, so an undo record has 8 + 8 + 2 + 8 + 2 = 28 bytes.
    static constexpr std::size_t kUndoOrder[] = {3, 2, 1, 0, 4, 5};
    static constexpr auto kTable = KxFieldTable<Numbers>::Of<kFields, kUndoOrder>();
    return kTable;
  }
};

// The floating-point values are exact in a float too, so the tests can compare without a tolerance
// after either width. The two bytes of flags differ, so a swapped order would show.
Numbers SampleNumbers() {
  Numbers numbers;
  numbers.length = 1.5;
  numbers.flags = 0x0102;
  numbers.corner = {-4.25, 0.5, 9};
  numbers.offset = -3;
  numbers.angle = 0.75;
  return numbers;
}

// Appends the value as it lies in memory, so the argument's type decides the width: 1.5 adds eight
// bytes, 1.5f four. Integers need WORD{} or SHORT{} around them, as a bare literal would add the
// four bytes of an int.
template <class Value>
void Append(std::vector<std::uint8_t>& bytes, Value value) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(&value);
  bytes.insert(bytes.end(), at, at + sizeof value);
}

// The numbers come by value because SerializeNative serves both directions and is given an object
// it could also load into.
std::vector<std::uint8_t> NativeRecord(const ArchiveSetup& setup, Numbers numbers) {
  return StoreBytes(setup, [&](CKxArchive& archive) { Numbers::Table().SerializeNative(archive, numbers); });
}

// The same values give three lengths: 36 bytes at 5.1, 24 at 4.5 with old floats (only x keeps its
// eight bytes), and 28 at 3.9, where the eight bytes of y are missing.
TEST(FieldTableRecords, TheNativeRecordHoldsTheCarriedFieldsByTheirRules) {
  const Numbers numbers = SampleNumbers();
  std::vector<std::uint8_t> wide;  // 5.1: doubles whole, the gated y there
  Append(wide, 1.5);
  Append(wide, WORD{0x0102});
  Append(wide, -4.25);
  Append(wide, 0.5);
  Append(wide, SHORT{-3});
  Append(wide, -0.75);
  EXPECT_EQ(wide, NativeRecord(ArchiveAt(5, 1), numbers));

  std::vector<std::uint8_t> floats;  // 4.5 with old floats: floats but the raw x
  Append(floats, 1.5f);
  Append(floats, WORD{0x0102});
  Append(floats, -4.25);
  Append(floats, 0.5f);
  Append(floats, SHORT{-3});
  Append(floats, -0.75f);
  EXPECT_EQ(floats, NativeRecord(ArchiveAt(4, 5, true), numbers));

  std::vector<std::uint8_t> belowGate;  // 3.9: no y
  Append(belowGate, 1.5);
  Append(belowGate, WORD{0x0102});
  Append(belowGate, -4.25);
  Append(belowGate, SHORT{-3});
  Append(belowGate, -0.75);
  EXPECT_EQ(belowGate, NativeRecord(ArchiveAt(3, 9), numbers));
}

// RawNative has no effect here, so x shrinks to a float like the others, and the offset is absent:
// 4 + 2 + 4 + 4 + 4 = 18 bytes.
TEST(FieldTableRecords, TheInternetRecordTakesThePlainRuleAndLeavesOutWhatItNeverCarries) {
  Numbers numbers = SampleNumbers();
  std::vector<std::uint8_t> plain;  // 4.5: floats whatever the switch says
  Append(plain, 1.5f);
  Append(plain, WORD{0x0102});
  Append(plain, -4.25f);
  Append(plain, 0.5f);
  Append(plain, -0.75f);
  EXPECT_EQ(plain, StoreBytes(ArchiveAt(4, 5),
                              [&](CKxArchive& archive) { Numbers::Table().SerializeInternet(archive, numbers); }));
}

// Every buffer size, so that the whole-record road and the value-by-value
// one both read what was written.
TEST(FieldTableRecords, EveryCarriedFieldComesBackAtEachRuleThroughEveryBuffer) {
  struct At {
    int major;
    int minor;
    bool oldFloats;
  };
  for (const At at : {At{5, 1, false}, At{4, 5, true}, At{3, 9, false}}) {
    // 4096 bytes hold the whole record, 1 and 3 are smaller than a double, and 8 fits one double,
    // but the two bytes of flags shift the values after it across the buffer's end.
    for (const int bufferBytes : {4096, 1, 3, 8}) {
      SCOPED_TRACE(std::to_string(at.major) + "." + std::to_string(at.minor) + " buffer " +
                   std::to_string(bufferBytes));
      ArchiveSetup setup = ArchiveAt(at.major, at.minor, at.oldFloats);
      setup.loadBufferBytes = bufferBytes;
      // Stored and loaded with the same setup, since the record itself does not say which float
      // width or gate was used.
      const auto bytes = NativeRecord(setup, SampleNumbers());
      Numbers read;
      EXPECT_EQ(0u,
                LoadBytes(setup, bytes, [&](CKxArchive& archive) { Numbers::Table().SerializeNative(archive, read); }));
      EXPECT_EQ(1.5, read.length);
      EXPECT_EQ(0x0102, read.flags);
      EXPECT_EQ(-4.25, read.corner.x);
      // Below version 4.0 the record has no y, so the member keeps the zero it started with.
      EXPECT_EQ(at.major >= 4 ? 0.5 : 0.0, read.corner.y);
      EXPECT_EQ(-3, read.offset);
      EXPECT_EQ(-0.75, read.angle) << "the stored value is read as it stands";
    }
  }
}

TEST(FieldTableRecords, ACutRecordKeepsTheValuesBeforeTheCutAndRaisesTheArchiveError) {
  auto bytes = NativeRecord(ArchiveAt(5, 1), SampleNumbers());
  // Leaves 14 of the 36 bytes, so the cut falls inside a value and not between two.
  bytes.resize(8 + 2 + 4);  // length, flags and half of x
  Numbers read;
  EXPECT_THROW(
      LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { Numbers::Table().SerializeNative(archive, read); }),
      CArchiveException);
  EXPECT_EQ(1.5, read.length);
  EXPECT_EQ(0x0102, read.flags);
  // Half of x was there, yet the member is untouched: a value is assigned only once all its bytes
  // are read.
  EXPECT_EQ(0.0, read.corner.x);
}

TEST_F(FieldTableUndo, TheUndoRecordFollowsItsOwnOrderAndACutOneFails) {
  const Numbers numbers = SampleNumbers();
  CUndo record;
  Numbers::Table().WriteUndo(record, numbers);
  std::vector<std::uint8_t> expected;
  Append(expected, 0.5);
  Append(expected, -4.25);
  Append(expected, WORD{0x0102});
  Append(expected, 1.5);
  Append(expected, SHORT{-3});
  EXPECT_EQ(expected, FileBytes(record));

  // Writing left the position at the end of the record, so reading has to go back to the start
  // first.
  record.Seek(0, CFile::begin);
  Numbers read;
  ASSERT_TRUE(Numbers::Table().ReadUndo(record, read));
  EXPECT_EQ(numbers.corner.y, read.corner.y);
  EXPECT_EQ(numbers.length, read.length);
  EXPECT_EQ(0.0, read.angle) << "no part of the undo record";

  // Tries each proper prefix, from no bytes to 27 of the 28, including the cuts that fall exactly
  // between two fields.
  for (std::size_t cut = 0; cut < expected.size(); ++cut) {
    CUndo shorter;
    shorter.Write(expected.data(), static_cast<UINT>(cut));
    shorter.Seek(0, CFile::begin);
    Numbers partial;
    EXPECT_FALSE(Numbers::Table().ReadUndo(shorter, partial)) << cut;
    // y comes first in the undo order, so from eight bytes on it has been taken over although the
    // read fails. ReadUndo does not put back what it has already read.
    EXPECT_EQ(cut >= 8 ? 0.5 : 0.0, partial.corner.y) << cut;
  }
}

TEST(FieldTableRecords, DefaultsAndTheCopyReachEveryField) {
  Numbers fresh;
  Numbers::Table().ApplyDefaults(fresh);
  EXPECT_EQ(2.5, fresh.length);
  EXPECT_EQ(3, fresh.flags);
  EXPECT_EQ(-2, fresh.offset);

  Numbers copy;
  // The copy moves members as they are, without the StoredAs conversion: the angle arrives as
  // 0.75, not -0.75.
  Numbers::Table().CopyFields(copy, SampleNumbers());
  EXPECT_EQ(-4.25, copy.corner.x);
  EXPECT_EQ(0.5, copy.corner.y);
  EXPECT_EQ(0.0, copy.corner.z) << "no field of the table";
  EXPECT_EQ(0.75, copy.angle);
  EXPECT_EQ(-3, copy.offset);

  // Field looks a name up and returns a reference into the table itself, so the addresses agree.
  // An unknown name throws.
  EXPECT_EQ(&Numbers::Table().Fields()[4], &Numbers::Table().Field("Offset"));
  EXPECT_THROW(Numbers::Table().Field("Width"), std::out_of_range);
}

// A string and a hook (a colour index kept as a WORD, stored as a byte) in
// their places among the numbers, and a count no copy takes.
struct Named {
  double size = 0;
  CString name = u"STANDARD";
  WORD colour = 7;
  DWORD uses = 0;

  // The record form goes unused because both forms store the same single byte.
  static void ExchangeColour(CKxArchive& archive, Named& named, KxRecordForm) {
    if (archive.IsStoring()) {
      // Only the low byte is stored: a colour of 0x0103 would come back as 3.
      archive << static_cast<BYTE>(named.colour);
    } else {
      // A byte of its own is needed for loading, since reading straight into the WORD would
      // consume two bytes and shift the count behind it.
      BYTE colour;
      archive >> colour;
      named.colour = colour;
    }
  }
  // The undo record keeps the full WORD, unlike the archive's byte. The writer and the reader must
  // agree on this width.
  static void WriteColourUndo(CUndo& record, const Named& named) { record.WriteWord(named.colour); }
  static bool ReadColourUndo(CUndo& record, Named& named) { return record.ReadValue(named.colour); }
  static void CopyColour(Named& target, const Named& source) { target.colour = source.colour; }

  static const KxFieldTable<Named>& Table() {
    static constexpr KxStoredField<Named> kFields[] = {
        KxText("Name", &Named::name).DrawingString(),
        KxField("Size", &Named::size).Default(1),
        KxHook("Colour", KxHookPart<Named>{&ExchangeColour, &WriteColourUndo, &ReadColourUndo, &CopyColour}),
        KxField("Uses", &Named::uses).NotCopied(),
    };
    static constexpr auto kTable = KxFieldTable<Named>::Of<kFields>();
    return kTable;
  }
};

TEST(FieldTableRecords, StringsAndHooksTravelInTheirPlaces) {
  Named named;
  named.name = u"WALLS";
  named.size = 2.25;
  named.colour = 3;
  named.uses = 9;
  for (const bool native : {true, false}) {
    for (const int bufferBytes : {4096, 3}) {
      ArchiveSetup setup = ArchiveAt(5, 1);
      setup.loadBufferBytes = bufferBytes;
      // One call for both directions and both forms. At 5.1 the two forms have the same length for
      // this table, so one size check serves both.
      const auto exchange = [native](CKxArchive& archive, Named& object) {
        native ? Named::Table().SerializeNative(archive, object) : Named::Table().SerializeInternet(archive, object);
      };
      const auto bytes = StoreBytes(setup, [&](CKxArchive& archive) { exchange(archive, named); });
      // The name's wide short form, the double, the colour's byte, the count.
      ASSERT_EQ(4u + 2 * 5 + 8 + 1 + 4, bytes.size());
      // The last four bytes are the count, so the fifth from the end is the byte the hook wrote.
      EXPECT_EQ(3, bytes[bytes.size() - 5]);
      Named read;
      EXPECT_EQ(0u, LoadBytes(setup, bytes, [&](CKxArchive& archive) { exchange(archive, read); }));
      EXPECT_EQ(u"WALLS", read.name.View());
      EXPECT_EQ(2.25, read.size);
      EXPECT_EQ(3, read.colour);
      EXPECT_EQ(9u, read.uses);
    }
  }

  Named fresh;
  Named::Table().ApplyDefaults(fresh);
  EXPECT_EQ(u"STANDARD", fresh.name.View()) << "a string keeps its own initialiser";
  EXPECT_EQ(1.0, fresh.size);
  Named copy;
  Named::Table().CopyFields(copy, named);
  EXPECT_EQ(u"WALLS", copy.name.View());
  EXPECT_EQ(3, copy.colour);
  EXPECT_EQ(0u, copy.uses) << "no part of the copy";
  EXPECT_EQ(0.0, Named::Table().Field("Name").Get(named)) << "no number";
}

TEST_F(FieldTableUndo, AWholeUndoReadTakesOverOnlyAWholeRecord) {
  Named named;
  named.name = u"WALLS";
  named.size = 2.25;
  named.colour = 3;
  named.uses = 9;
  CUndo record;
  Named::Table().WriteUndo(record, named);
  const auto bytes = FileBytes(record);

  CUndo cut;
  // One byte short, so that nearly everything can be read before the failure shows.
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size() - 1));
  cut.Seek(0, CFile::begin);
  Named target;
  Named scratch;
  // The record is read into scratch first, and target changes only when that succeeds. Plain
  // ReadUndo would leave target half restored here.
  EXPECT_FALSE(Named::Table().ReadUndoWhole(cut, target, scratch));
  EXPECT_EQ(u"STANDARD", target.name.View());
  EXPECT_EQ(0.0, target.size);

  record.Seek(0, CFile::begin);
  // The scratch object of the failed read is used again, so what it holds beforehand must not
  // matter.
  ASSERT_TRUE(Named::Table().ReadUndoWhole(record, target, scratch));
  EXPECT_EQ(u"WALLS", target.name.View());
  EXPECT_EQ(2.25, target.size);
  EXPECT_EQ(3, target.colour);
  EXPECT_EQ(9u, target.uses) << "undo restores what the copy leaves";
}

}  // namespace
