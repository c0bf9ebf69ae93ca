/*
 * Checks how a colour is written to and read from an archive at several format versions. At 4.7
 * and later the record is the four-byte packed value; in the older versions tried here it is a
 * two-byte palette index, so a true colour comes back as its nearest entry. Store and Load pass
 * one colour object through an in-memory archive, while StoreValue and LoadValue do the same for a
 * bare packed value, and both are held to the table kCases. The remaining tests settle which
 * palette an index is looked up in: the colour's own, then the control's, then the module default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"
#include "platform/mfc/MemFile.h"
#include "tests/support/HexBytes.h"
#include "tests/support/PlainDocumentServices.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::ToHex;
using Bytes = std::vector<std::uint8_t>;

// Palette entries hold red in the lowest byte, the reverse of a colour's packed value: Rgb(0x10,
// 0x20, 0x30) is 0x00302010, while the colour packs as 0xC2102030.
DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }

// A document whose control has the given palette (or that has no control).
class FakeDocument final : public quarn::test::PlainDocumentServices {
 public:
  // The palette is borrowed without a reference, so the test's own KxPaletteRef has to outlive the
  // document.
  explicit FakeDocument(KxPalette* palette) : m_palette(palette) {}
  KxDocumentInterface* AsDocument() { return this; }

  bool HasControl() const override { return m_palette != nullptr; }
  KxPalette* GetControlPalette() const override { return m_palette; }

 private:
  KxPalette* m_palette;
};

struct Version {
  int major, minor;
};

// Version and document must be set before Serialize, because the version picks the record's form
// and the document supplies the palette for an index. The archive is closed before the file is
// read, since it may still hold buffered bytes.
Bytes Store(kxCmEntityColor& colour, Version version, KxDocumentInterface* document = nullptr) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.SetVersion(version.major, version.minor);
  archive.SetDocument(document);
  colour.Serialize(archive);
  archive.Close();
  const auto data = file.GetData();
  return Bytes(data.begin(), data.end());
}

// Reads a colour that starts as (1,2,3) and leaves the archive's remaining
// byte count in *left.
DWORD Load(const Bytes& bytes, Version version, ULONGLONG* left = nullptr) {
  // CMemFile works on a writable buffer, so it gets a copy that lives as long as the file does.
  Bytes copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetVersion(version.major, version.minor);
  // The start value 0xC2010203 appears nowhere in the expected results, so a load that changed
  // nothing would show.
  kxCmEntityColor colour(1, 2, 3);
  colour.Serialize(archive);
  if (left) *left = archive.GetRemainingBytes();
  return colour.GetColorValue();
}

class ColorRecord : public ::testing::Test {
 protected:
  void SetUp() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
  void TearDown() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
};

struct Case {
  const char* name;
  DWORD value;
  Version version;
  // Hex digits in file order, lowest byte first: 0xC2102030 is stored as 302010C2, and index 30 as
  // 1E00.
  const char* stored;
  DWORD loaded;  // what the stored bytes read back as
};

// By layer, by block, a true colour and a palette index, at both gates.
const Case kCases[] = {
    {"by layer 4.7", 0xC3000000, {4, 7}, "000000C3", 0xC3000000},
    {"by block 4.7", 0xC3000100, {4, 7}, "000100C3", 0xC3000100},
    {"true colour 4.7", 0xC2102030, {4, 7}, "302010C2", 0xC2102030},
    {"index 5 4.7", 0xC3000005, {4, 7}, "050000C3", 0xC3000005},
    {"by block method 5.0", 0xC1000000, {5, 0}, "000000C1", 0xC1000000},
    {"foreground 5.1", 0xC5000000, {5, 1}, "000000C5", 0xC5000000},
    {"by layer 4.6", 0xC3000000, {4, 6}, "0000", 0xC3000000},
    {"by block 4.6", 0xC3000100, {4, 6}, "0001", 0xC3000100},
    {"true colour 4.6", 0xC2FA8205, {4, 6}, "1E00", 0xC300001E},  // nearest: 30 (255,127,0)
    {"index 5 4.6", 0xC3000005, {4, 6}, "0500", 0xC3000005},
    {"by layer method 3.1", 0xC0000000, {3, 1}, "0000", 0xC3000000},
    {"by block method 4.5", 0xC1000000, {4, 5}, "0001", 0xC3000100},
    {"foreground method 4.6", 0xC5000000, {4, 6}, "0700", 0xC3000007},
};

TEST_F(ColorRecord, WritesTheFixtureOfEveryGate) {
  for (const Case& c : kCases) {
    kxCmEntityColor colour;
    // Set by packed value because the table includes method-only colours such as 0xC5000000, which
    // an index or components cannot express.
    colour.SetColorValue(c.value);
    EXPECT_EQ(ToHex(Store(colour, c.version)), ToHex(HexBytes(c.stored))) << c.name;
  }
}

TEST_F(ColorRecord, ReadsTheFixtureOfEveryGate) {
  for (const Case& c : kCases) {
    // Starts at a value other than 0, so the check below fails if Load does not report the
    // remaining bytes.
    ULONGLONG left = 99;
    EXPECT_EQ(Load(HexBytes(c.stored), c.version, &left), c.loaded) << c.name;
    EXPECT_EQ(left, 0u) << c.name;
  }
}

// Figures whose colour no client asked for keep only the packed value: it
// must give the very bytes and read back to the very value the object does.
template <class Exchange>
Bytes StoreValue(DWORD value, Version version, Exchange exchange) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.SetVersion(version.major, version.minor);
  // The exchange takes its value by reference. While storing it works on this function's own copy,
  // so the caller's value is untouched.
  exchange(value, archive);
  archive.Close();
  const auto data = file.GetData();
  return Bytes(data.begin(), data.end());
}

// The loading half starts from the same (1,2,3) as Load, so both roads can be compared even when a
// record leaves the value alone. It also checks that the whole record was consumed.
template <class Exchange>
DWORD LoadValue(const Bytes& bytes, Version version, Exchange exchange) {
  Bytes copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetVersion(version.major, version.minor);
  DWORD value = kxCmEntityColor(1, 2, 3).GetColorValue();
  exchange(value, archive);
  EXPECT_EQ(archive.GetRemainingBytes(), 0u);
  return value;
}

TEST_F(ColorRecord, APackedValueTravelsAsAColourObjectWithThatValue) {
  // The null argument means that the value has no palette of its own, as with the colours in the
  // table.
  const auto native = [](DWORD& value, CKxArchive& archive) {
    kxCmEntityColor::SerializeValue(value, nullptr, archive);
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ToHex(StoreValue(c.value, c.version, native)), ToHex(HexBytes(c.stored))) << c.name;
    EXPECT_EQ(LoadValue(HexBytes(c.stored), c.version, native), c.loaded) << c.name;
  }

  // The internet record's index, against the object's own road; an index
  // above 256 leaves the value as it was.
  const auto index = [](DWORD& value, CKxArchive& archive) {
    kxCmEntityColor::ExchangeIndexValue(value, nullptr, archive);
  };
  // Wraps the value in a real colour object to give the expected result. On loading, the old value
  // goes in first, so an index the colour refuses comes back as the unchanged value.
  const auto objectIndex = [](DWORD& value, CKxArchive& archive) {
    kxCmEntityColor colour;
    colour.SetColorValue(value);
    if (archive.IsStoring()) {
      WriteColorToArchive(colour, archive);
    } else {
      ReadColorFromArchive(colour, archive);
      value = colour.GetColorValue();
    }
  };
  // Version 5.1 would make Serialize write four bytes. The index functions write two bytes even
  // there, so they do not follow the 4.7 gate.
  for (const DWORD value : {0xC3000000u, 0xC3000100u, 0xC2FA8205u, 0xC3000005u, 0xC5000000u, 0xC1000000u}) {
    EXPECT_EQ(ToHex(StoreValue(value, {5, 1}, index)), ToHex(StoreValue(value, {5, 1}, objectIndex))) << value;
  }
  // The first three are the indices 0, 256 and 30, which are accepted. 2C01 is 300, and FFFF also
  // lies outside 0 to 256.
  for (const char* stored : {"0000", "0001", "1E00", "2C01", "FFFF"}) {
    EXPECT_EQ(LoadValue(HexBytes(stored), {5, 1}, index), LoadValue(HexBytes(stored), {5, 1}, objectIndex)) << stored;
  }
  EXPECT_EQ(LoadValue(HexBytes("1E00"), {5, 1}, index), 0xC300001Eu);
  EXPECT_EQ(LoadValue(HexBytes("2C01"), {5, 1}, index), kxCmEntityColor(1, 2, 3).GetColorValue());
}

// The two bytes are read as a signed 16-bit number. Values above 256 become 256, by block, and
// negative ones become 0, by layer. This differs from ExchangeIndexValue, where 300 leaves the
// colour as it was.
TEST_F(ColorRecord, OldIndicesAreClampedToByLayerAndByBlock) {
  EXPECT_EQ(Load(HexBytes("2C01"), {4, 6}), 0xC3000100u);  // 300
  EXPECT_EQ(Load(HexBytes("FBFF"), {4, 6}), 0xC3000000u);  // -5
  EXPECT_EQ(Load(HexBytes("FF7F"), {4, 6}), 0xC3000100u);  // 32767
  EXPECT_EQ(Load(HexBytes("0080"), {4, 6}), 0xC3000000u);  // -32768
}

// The four bytes are taken as they stand, even with a top byte of 0x12, which is none of the
// methods used in these tests.
TEST_F(ColorRecord, PackedValueIsLoadedUnvalidated) { EXPECT_EQ(Load(HexBytes("78563412"), {4, 7}), 0x12345678u); }

TEST_F(ColorRecord, CutOffRecordsEndInTheEndOfFileException) {
  struct Damaged {
    const char* bytes;
    Version version;
  };
  // Both record forms are tried empty and one byte short: three bytes of four at 4.7, one of two
  // at 4.6.
  const Damaged cases[] = {{"", {4, 7}}, {"000001", {4, 7}}, {"", {4, 6}}, {"05", {4, 6}}};
  for (const Damaged& d : cases) {
    try {
      Load(HexBytes(d.bytes), d.version);
      ADD_FAILURE() << "no exception for \"" << d.bytes << '"';
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << d.bytes;
    }
  }
}

TEST_F(ColorRecord, OldIndexIsTakenFromTheControlsPalette) {
  KxPaletteRef control = CKxDefaultPalette::Create();
  // Entry 200 is made an exact match for the colour, so finding it gives index 200, stored as
  // C800. Any other bytes mean that a different palette was searched.
  static_cast<CKxDefaultPalette*>(control.get())->SetEntry(200, Rgb(0x10, 0x20, 0x30));
  FakeDocument document(control.get());
  kxCmEntityColor colour(0x10, 0x20, 0x30);
  EXPECT_EQ(ToHex(Store(colour, {4, 6}, document.AsDocument())), ToHex(HexBytes("C800")));
  // Without the document the same colour maps into the default palette.
  EXPECT_NE(ToHex(Store(colour, {4, 6})), ToHex(HexBytes("C800")));
}

TEST_F(ColorRecord, ColoursOwnPaletteWinsOverTheControls) {
  KxPaletteRef control = CKxDefaultPalette::Create();
  static_cast<CKxDefaultPalette*>(control.get())->SetEntry(200, Rgb(0x10, 0x20, 0x30));
  KxPaletteRef own = CKxDefaultPalette::Create();
  // The same colour sits at 100 here and at 200 in the control's palette, so the stored index
  // tells which one was searched: 6400 is 100.
  static_cast<CKxDefaultPalette*>(own.get())->SetEntry(100, Rgb(0x10, 0x20, 0x30));
  FakeDocument document(control.get());
  kxCmEntityColor colour(0x10, 0x20, 0x30);
  colour.SetPalette(own.get());
  EXPECT_EQ(ToHex(Store(colour, {4, 6}, document.AsDocument())), ToHex(HexBytes("6400")));
}

TEST_F(ColorRecord, OldIndexDoesNotDependOnWhatWasCurrentBefore) {
  KxPaletteRef stray = CKxDefaultPalette::Create();
  static_cast<CKxDefaultPalette*>(stray.get())->SetEntry(200, Rgb(0x10, 0x20, 0x30));
  kxCmEntityColor colour(0x10, 0x20, 0x30);
  // The reference bytes are taken while the default palette is current, as SetUp left it.
  const Bytes expected = Store(colour, {4, 6});
  FakeDocument withoutControl(nullptr);
  kxCmEntityColor::SetCurrentPalette(stray.get());
  EXPECT_EQ(ToHex(Store(colour, {4, 6})), ToHex(expected));
  // Set again so that the second store also starts with the stray palette current, whatever the
  // first one did.
  kxCmEntityColor::SetCurrentPalette(stray.get());
  EXPECT_EQ(ToHex(Store(colour, {4, 6}, withoutControl.AsDocument())), ToHex(expected));
}

// The palette travels with the archive: records neither read nor change
// the palette that is current for the rest of the module.
TEST_F(ColorRecord, RecordsLeaveTheCurrentPaletteAsItWas) {
  KxPaletteRef stray = CKxDefaultPalette::Create();
  KxPaletteRef control = CKxDefaultPalette::Create();
  KxPaletteRef own = CKxDefaultPalette::Create();
  FakeDocument document(control.get());
  kxCmEntityColor colour(0x10, 0x20, 0x30);
  kxCmEntityColor owning(0x10, 0x20, 0x30);
  owning.SetPalette(own.get());
  kxCmEntityColor::SetCurrentPalette(stray.get());
  // Covers a colour with and without its own palette, each with and without a document. These are
  // the cases in which the palette for the index comes from a different place.
  for (kxCmEntityColor* c : {&colour, &owning}) {
    for (KxDocumentInterface* d : {static_cast<KxDocumentInterface*>(nullptr), document.AsDocument()}) {
      Store(*c, {4, 6}, d);
      Load(Store(*c, {4, 6}, d), {4, 6});
      EXPECT_EQ(&kxCmEntityColor::GetCurrentPalette(), stray.get());
    }
  }
}

TEST_F(ColorRecord, TheArchivesColourPaletteIsTheControlsElseTheDefault) {
  KxPaletteRef control = CKxDefaultPalette::Create();
  FakeDocument withControl(control.get());
  FakeDocument withoutControl(nullptr);
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  // These checks compare addresses: the archive must hand out the very palette object, not one
  // with equal entries.
  EXPECT_EQ(&archive.GetColorPalette(), &KxModuleDefaultPalette());
  archive.SetDocument(withoutControl.AsDocument());
  EXPECT_EQ(&archive.GetColorPalette(), &KxModuleDefaultPalette());
  // Changing the document on an open archive changes the palette at once, so it is not fixed at
  // the first request.
  archive.SetDocument(withControl.AsDocument());
  EXPECT_EQ(&archive.GetColorPalette(), control.get());
  archive.Close();
}

TEST_F(ColorRecord, NewArchiveStoresThePackedValue) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);  // a new archive is at 5.1
  kxCmEntityColor colour;
  colour.Serialize(archive);
  archive.Close();
  const auto data = file.GetData();
  Bytes bytes(data.begin(), data.end());
  // The default colour is index 7, 0xC3000007, written lowest byte first.
  EXPECT_EQ(ToHex(bytes), ToHex(HexBytes("070000C3")));
}

}  // namespace
