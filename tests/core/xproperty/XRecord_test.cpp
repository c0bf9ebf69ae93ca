/*
 * Pins down the byte images of the four record forms in which a property is stored, one form for
 * each range of file versions. Write and Read send one record through an archive over a memory
 * file, and the fixtures compare the exact bytes in both directions. Older forms carry less, so a
 * record may come back with a default name or a merged code. The later tests cover limits, looking
 * ahead, unknown codes and damaged data, where the number of bytes left behind shows whether the
 * reader stays in step.
 */
#include "core/xproperty/XRecord.h"

#include <gtest/gtest.h>

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/xproperty/XHex.h"

namespace {

using xhex::Bytes;
using xhex::Join;

KxXRecordData Data(std::string name, DWORD code, std::vector<BYTE> bytes) {
  return {std::move(name), KxXValue(code, std::move(bytes))};
}

std::vector<BYTE> Write(KxXRecordForm form, const KxXRecordData& data) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    KxXWriteRecord(archive, form, data);
    // The archive buffers its output, so it has to be closed before the bytes are taken from the
    // file.
    archive.Close();
  }
  const auto bytes = file.GetData();
  return {bytes.begin(), bytes.end()};
}

// Reads one record and returns it with the number of bytes left behind.
std::pair<KxXRecordData, ULONGLONG> Read(KxXRecordForm form, std::vector<BYTE> image,
                                         std::string name = "KX_XPROPERTIES") {
  CMemFile file(image.data(), static_cast<UINT>(image.size()));
  CArchive archive(&file, CArchive::load);
  // The name is filled in beforehand because the Unnamed and Exchange264 forms hold none. Reading
  // them leaves this default, which the fixtures expect back.
  KxXRecordData data{std::move(name), std::nullopt};
  KxXReadRecord(archive, form, data);
  return {data, archive.GetRemainingBytes()};
}

TEST(KxXRecordTest, FormsByVersion) {
  // The borders are 3.4 and below, 3.5 to 3.9, 4.0, and 4.1 and above. Major and minor must be
  // compared together: 2.9 still belongs to the oldest form in spite of its high minor number.
  EXPECT_EQ(KxXRecordFormFor(3, 4), KxXRecordForm::Exchange264);
  EXPECT_EQ(KxXRecordFormFor(3, 5), KxXRecordForm::Unnamed);
  EXPECT_EQ(KxXRecordFormFor(3, 9), KxXRecordForm::Unnamed);
  EXPECT_EQ(KxXRecordFormFor(4, 0), KxXRecordForm::Named512);
  EXPECT_EQ(KxXRecordFormFor(4, 1), KxXRecordForm::Named8);
  EXPECT_EQ(KxXRecordFormFor(5, 1), KxXRecordForm::Named8);
  EXPECT_EQ(KxXRecordFormFor(2, 9), KxXRecordForm::Exchange264);
}

struct FixtureCase {
  const char* what;
  KxXRecordForm form;
  KxXRecordData data;
  std::vector<BYTE> image;
  // What reading the image gives back (the same as data unless the form merges or drops).
  KxXRecordData readBack;
};

std::vector<FixtureCase> Fixtures() {
  const auto point = Bytes("000000000000f03f 0000000000000040 0000000000000840");  // 1, 2, 3
  // In the 4.1 form the name is padded with zeros to a multiple of 8 and the length counts the
  // padding: ABC is stored with length 8 and five zeros, a name of 8 gets no terminator, and an
  // empty name has length 0 and no bytes. The 3.5 form merges kinds, so an integer of code 1070 is
  // written as 1071 and cannot be told apart when read.
  return {
      {"4.1 name of 8 bytes, no terminator", KxXRecordForm::Named8, Data("ABCDEFGH", XD_LONG, Bytes("05000000")),
       Bytes("08000000 4142434445464748 2f040000 0400 05000000"), Data("ABCDEFGH", XD_LONG, Bytes("05000000"))},
      {"4.1 name padded to 8", KxXRecordForm::Named8, Data("ABC", XD_STRING, xhex::Text("hi")),
       Bytes("08000000 4142430000000000 e8030000 0200 6869"), Data("ABC", XD_STRING, xhex::Text("hi"))},
      {"4.1 empty name", KxXRecordForm::Named8, Data("", XD_REAL, Bytes("000000000000f83f")),
       Bytes("00000000 10040000 0800 000000000000f83f"), Data("", XD_REAL, Bytes("000000000000f83f"))},
      {"4.0 text", KxXRecordForm::Named512, Data("N", XD_OBJHANDLE, xhex::Text("1F")),
       Join({xhex::Field("N", 512), Bytes("ed030000 02000000 3146")}), Data("N", XD_OBJHANDLE, xhex::Text("1F"))},
      {"4.0 bytes", KxXRecordForm::Named512, Data("N", XD_BINDATA, Bytes("0102")),
       Join({xhex::Field("N", 512), Bytes("ec030000 0200 0102")}), Data("N", XD_BINDATA, Bytes("0102"))},
      {"4.0 point", KxXRecordForm::Named512, Data("P", XD_WORLDDIR, point),
       Join({xhex::Field("P", 512), Bytes("f5030000"), point}), Data("P", XD_WORLDDIR, point)},
      {"3.5 bytes become text", KxXRecordForm::Unnamed, Data("N", XD_BINDATA, Bytes("0102")),
       Bytes("e8030000 02000000 0102"), Data("KX_XPROPERTIES", XD_STRING, Bytes("0102"))},
      {"3.5 integer merged to long", KxXRecordForm::Unnamed, Data("N", XD_INT, Bytes("07000000")),
       Bytes("2f040000 07000000"), Data("KX_XPROPERTIES", XD_LONG, Bytes("07000000"))},
      {"3.5 displacement merged to position", KxXRecordForm::Unnamed, Data("N", XD_WORLDDISP, point),
       Join({Bytes("f3030000"), point}), Data("KX_XPROPERTIES", XD_WORLDPOS, point)},
      {"3.5 scale merged to distance", KxXRecordForm::Unnamed, Data("N", XD_SCALE, Bytes("0000000000000040")),
       Bytes("11040000 0000000000000040"), Data("KX_XPROPERTIES", XD_DIST, Bytes("0000000000000040"))},
      {"3.4 exchange head", KxXRecordForm::Exchange264, Data("N", XD_STRING, xhex::Text("ab")),
       Join({Bytes("e8030000 00000000 6162"), xhex::Zeros(254)}), Data("KX_XPROPERTIES", XD_STRING, xhex::Text("ab"))},
      {"3.4 bytes lose their count", KxXRecordForm::Exchange264, Data("N", XD_BINDATA, Bytes("0102")),
       Join({Bytes("ec030000 00000000 0102"), xhex::Zeros(254)}), Data("KX_XPROPERTIES", XD_BINDATA, {})},
  };
}

TEST(KxXRecordTest, EachFormWritesAndReadsItsFixture) {
  for (const auto& c : Fixtures()) {
    EXPECT_EQ(Write(c.form, c.data), c.image) << c.what;
    const auto [read, left] = Read(c.form, c.image);
    EXPECT_EQ(read.name, c.readBack.name) << c.what;
    EXPECT_EQ(read.value, c.readBack.value) << c.what;
    // Each record has to be used up exactly, padding included. A byte too many or too few would
    // put the next record of a drawing out of step.
    EXPECT_EQ(left, 0u) << c.what;
  }
}

TEST(KxXRecordTest, UnnamedFormCutsTextsTo255Bytes) {
  // Of the 300 bytes 255 are kept, which gives 263 in all with the 4-byte code and the 4-byte
  // length.
  const auto image = Write(KxXRecordForm::Unnamed, Data("N", XD_STRING, std::vector<BYTE>(300, 'a')));
  EXPECT_EQ(image.size(), 4u + 4u + 255u);
  EXPECT_EQ(Read(KxXRecordForm::Unnamed, image).first.value->Bytes().size(), 255u);
}

TEST(KxXRecordTest, UnnamedFormTakesAFollowingTextAndOtherwiseSetsTheStreamBack) {
  // After a text the reader looks at the next code. Here it is a text again, so "bc" replaces "a"
  // and the last four bytes stay for whoever reads next.
  const auto twoTexts = Bytes("e8030000 01000000 61 e8030000 02000000 6263 ffffffff");
  const auto [read, left] = Read(KxXRecordForm::Unnamed, twoTexts);
  EXPECT_EQ(read.value->BytesAsText(), "bc");
  EXPECT_EQ(left, 4u);
  // The four bytes after the text are not a text code, so the look ahead is undone and they are
  // all still there.
  const auto [single, rest] = Read(KxXRecordForm::Unnamed, Bytes("e8030000 01000000 61 10000000"));
  EXPECT_EQ(single.value->BytesAsText(), "a");
  EXPECT_EQ(rest, 4u);
  // At the very end of the data there is nothing to look at.
  EXPECT_EQ(Read(KxXRecordForm::Unnamed, Bytes("e8030000 01000000 61 e803")).second, 2u);
}

TEST(KxXRecordTest, UnnamedFormReadsAZeroValueForCodesItNeverWrites) {
  // Code 1070 is merged to 1071 when this form is written. Met on reading, it gives a zero value
  // and its four data bytes are not consumed.
  const auto [read, left] = Read(KxXRecordForm::Unnamed, Bytes("2e040000 2a000000"));
  EXPECT_EQ(read.value, KxXValue::Zero(XD_INT));
  EXPECT_EQ(left, 4u);
  EXPECT_FALSE(Read(KxXRecordForm::Unnamed, Bytes("01000000")).first.value);
}

TEST(KxXRecordTest, PropertyWithoutValueStillWritesAReadableRecord) {
  const KxXRecordData empty{"N", std::nullopt};
  // A missing value is written as a long of 0 instead of being left out, so the stream still holds
  // a whole record. Reading it back gives a property that does have a value.
  EXPECT_EQ(Write(KxXRecordForm::Unnamed, empty), Bytes("2f040000 00000000"));
  EXPECT_EQ(Write(KxXRecordForm::Unnamed, Data("N", 4711, {1})), Bytes("2f040000 00000000"));
  // This form can express the absence itself: the name is kept, and code 0 with length 0 follows.
  EXPECT_EQ(Write(KxXRecordForm::Named8, empty), Bytes("08000000 4e00000000000000 00000000 0000"));
  EXPECT_EQ(Write(KxXRecordForm::Exchange264, empty), xhex::Zeros(264));
}

TEST(KxXRecordTest, Named8TakesCodesAndBytesAsStoredAndCapsTheName) {
  // The record carries its own value length, so even code 4711, which other forms do not know, is
  // taken over with its three bytes.
  const auto [read, left] = Read(KxXRecordForm::Named8, Bytes("00000000 67120000 0300 010203"));
  EXPECT_EQ(read.value, KxXValue(4711, {1, 2, 3}));
  // The stored length is 0x210, or 528, a multiple of 8. The name is capped at 511, the same limit
  // as for a name put through automation.
  const auto longName = Join({Bytes("10020000"), std::vector<BYTE>(528, 'n'), Bytes("2f040000 0400 01000000")});
  EXPECT_EQ(Read(KxXRecordForm::Named8, longName).first.name, std::string(511, 'n'));
}

TEST(KxXRecordTest, Named512ReadsNoValueForAnUnknownCode) {
  // Fixed-size values have no length in this form, so nothing tells how much data belongs to an
  // unknown code. The reader stops after the code and leaves the aa byte.
  const auto [read, left] = Read(KxXRecordForm::Named512, Join({xhex::Field("Q", 512), Bytes("67120000 aa")}));
  EXPECT_EQ(read.name, "Q");
  EXPECT_FALSE(read.value);
  EXPECT_EQ(left, 1u);
}

TEST(KxXRecordTest, Named512ConsumesOversizedByteCounts) {
  // The count of 200 is above the 127 bytes that are kept. All 200 are still read past, so just
  // the closing ff remains.
  const auto image = Join({xhex::Field("B", 512), Bytes("ec030000 c800"), std::vector<BYTE>(200, 9), Bytes("ff")});
  const auto [read, left] = Read(KxXRecordForm::Named512, image);
  EXPECT_EQ(read.value->Bytes().size(), 127u);
  EXPECT_EQ(left, 1u);
}

struct DamagedCase {
  const char* what;
  KxXRecordForm form;
  std::vector<BYTE> image;
};

TEST(KxXRecordTest, DamagedRecordsEndInTheEndOfFileException) {
  // Each image ends too early, either by a plain cut or by a length that promises more than
  // follows. The 3.4 case is the tightest: 8 bytes of head and 255 of data make 263, one short of
  // the 264 the form needs.
  const DamagedCase cases[] = {
      {"4.1 name length beyond the data", KxXRecordForm::Named8, Bytes("ffffff7f 4142")},
      {"4.1 value length beyond the data", KxXRecordForm::Named8, Bytes("00000000 e8030000 ff7f 6162")},
      {"4.1 negative value length", KxXRecordForm::Named8, Bytes("00000000 e8030000 ffff 6162")},
      {"4.1 cut inside the code", KxXRecordForm::Named8, Bytes("00000000 e803")},
      {"4.0 cut inside the name", KxXRecordForm::Named512, xhex::Field("N", 300)},
      {"4.0 text length beyond the data", KxXRecordForm::Named512,
       Join({xhex::Field("N", 512), Bytes("e8030000 ffffffff 61")})},
      {"4.0 point cut short", KxXRecordForm::Named512, Join({xhex::Field("N", 512), Bytes("f2030000 0000")})},
      {"3.5 text length beyond the data", KxXRecordForm::Unnamed, Bytes("e8030000 00000080 61")},
      {"3.5 second text beyond the data", KxXRecordForm::Unnamed, Bytes("e8030000 00000000 e8030000 05000000")},
      {"3.5 real cut short", KxXRecordForm::Unnamed, Bytes("10040000 00000000")},
      {"3.4 head cut short", KxXRecordForm::Exchange264, Join({Bytes("e8030000 00000000"), xhex::Zeros(255)})},
  };
  for (const auto& c : cases) {
    // Written out by hand because the cause inside the exception is checked too. The catch takes
    // an object by reference, so an exception thrown as a pointer would pass it by.
    try {
      Read(c.form, c.image);
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << c.what;
    }
  }
}

}  // namespace
