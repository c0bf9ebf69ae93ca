// The native file container around a body: header bytes by version, the
// roads a file is read on, the file-error codes of damaged containers and the
// file-properties block. A small stand-in body keeps these tests about the
// container alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/compress/ZlibEngine.h"
#include "platform/com/SafeArray.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/Exception.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::TempDir;
using quarn::test::ToHex;
using Bytes = std::vector<std::uint8_t>;

// Saves and opens small drawing files through the document's own SaveFile and OpenFile, with only
// the two body serializers replaced, so the framing under test is the document's own. Save tests
// compare the written bytes with frames put together by hand from hex; open tests write such
// frames to a temporary folder, open them and look at what the body saw. Open sets the file error
// to kUnsetError before each call, so that a code read afterwards was put there by the open. The
// body counts its reads, which shows whether it was reached and whether a second road was tried.
constexpr LONG kUnsetError = 77;

// A body of its own: the version, a marker string and one native-rule double,
// so the container's version and old-floats switch show in its bytes.
class StubBodyDocument : public CQUARNDataBase {
 public:
  // The two overrides differ only in the letter they store, so the marker read back tells which
  // serializer wrote the body.
  void SerializeNative(CKxArchive& archive) override { Body(archive, u"N"); }
  void SerializeInternet(CKxArchive& archive) override { Body(archive, u"I"); }

  // Either switch makes a load fail after the body's version has been read and before its string,
  // so the failure falls inside the body and not in the container.
  bool throwOnLoad = false;
  bool outOfMemoryOnLoad = false;
  // Counted at the start of each load, so a read that then throws is counted too.
  int bodyReads = 0;
  CString marker;
  double value = 0;
  bool oldFloats = false;
  LONG bodyMajor = -1;
  LONG bodyMinor = -1;

 private:
  // Both directions keep one order: major, minor, string, double. The stored version is the
  // document's own, set beforehand with SetNativeVersion.
  void Body(CKxArchive& archive, const char16_t* form) {
    if (archive.IsStoring()) {
      archive << static_cast<LONG>(GetMajorVersion()) << static_cast<LONG>(GetMinorVersion());
      WriteCStringToArchive(form, archive);
      WriteDoubleVersioned2(1.5, archive);
      return;
    }
    ++bodyReads;
    // Taken before the body's version goes into the archive, so it holds the state in which the
    // container handed the archive over.
    oldFloats = archive.IsOldFloats();
    archive >> bodyMajor >> bodyMinor;
    // The version has to be in the archive before the string and the double are read, as the
    // double's reader goes by version. The document gets it as well: in a bare file the body is
    // the one place that carries it.
    archive.SetVersion(bodyMajor, bodyMinor);
    SetNativeVersion(bodyMajor, bodyMinor);
    if (throwOnLoad) AfxThrowArchiveException(CArchiveException::badSchema);
    if (outOfMemoryOnLoad) AfxThrowMemoryException();
    ReadCStringFromArchive(marker, archive);
    ReadDoubleVersioned2(value, archive);
  }
};

// A file that cannot be opened gives an empty vector and no error, so callers check the size
// before they index into the result.
Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncating matters because several tests write one name again and again: a shorter case would
// otherwise keep the tail of a longer one. The stream is closed on return, so the file is complete
// before it is opened.
void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

CString Name(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

// EXPECT and not ASSERT, here and in Inflate, because ASSERT can only be used in a function
// returning void. After a failed call the caller goes on with whatever out holds.
Bytes Deflate(const Bytes& plain) {
  std::vector<BYTE> out;
  EXPECT_EQ(0, ZlibEngine::CompressMemory(plain, out, 5));
  return out;
}

Bytes Inflate(std::span<const std::uint8_t> stream) {
  std::vector<BYTE> out;
  EXPECT_EQ(0, ZlibEngine::DecompressMemory(stream, out));
  return out;
}

// Lowest byte first, the order of the container's numbers: 0x11223344 becomes 44 33 22 11.
Bytes U32(DWORD value) {
  return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
          static_cast<BYTE>(value >> 24)};
}

// 0D counts the 13 characters that follow, one byte each, so this tag takes 14 bytes.
const Bytes kNarrowTag = HexBytes("0D 5161 75726E656C 466F726D6174");
// FF FEFF marks a string of two-byte characters, and 0D again counts characters, not bytes: 4 + 26
// makes 30 bytes. Offsets behind the tag therefore differ by 16 between the two forms.
const Bytes kWideTag = HexBytes("FF FEFF 0D | 5100 6100 7500 7200 6E00 6500 6C00 4600 6F00 7200 6D00 6100 7400");
// The stand-in body "N" with 1.5 as a double and as a float.
Bytes StubBody(const char* version, bool asFloat) {
  // After the 8 version bytes come 6 for the one-character string, then 1.5 in 4 or 8 bytes: 18
  // bytes in all with a float, 22 with a double.
  return Concat({HexBytes(version), HexBytes("FF FEFF 01 4E00"), HexBytes(asFloat ? "0000C03F" : "000000000000F83F")});
}

struct Opened {
  BOOL result;
  LONG fileError;
};

// In the form the registry gives the name, or in form.
Opened Open(StubBodyDocument& document, const std::filesystem::path& path,
            std::optional<KxFileForm> form = std::nullopt) {
  // Several damaged files are expected to give error 0. With 77 set first, that 0 cannot be a
  // value left from before the open.
  document.SetFileError(kUnsetError);
  const BOOL result = form ? document.OpenFile(Name(path), *form) : document.OpenFile(Name(path));
  return {result, document.GetFileError()};
}

// --- header bytes ----------------------------------------------------------------

TEST(FileContainerHeader, APlainSaveFramesTheBodyByVersion) {
  struct Case {
    LONG major, minor;
    Bytes tag;
    bool properties;
    const char* version;
  };
  // The versions stand on both sides of two gates: the properties block appears between 4.0 and
  // 4.1, and the tag turns wide between 4.4 and 4.5.
  const Case cases[] = {
      {4, 0, kNarrowTag, false, "04000000 00000000"}, {4, 1, kNarrowTag, true, "04000000 01000000"},
      {4, 4, kNarrowTag, true, "04000000 04000000"},  {4, 5, kWideTag, true, "04000000 05000000"},
      {5, 1, kWideTag, true, "05000000 01000000"},
  };
  TempDir folder;
  for (const Case& c : cases) {
    auto document = KxMakeObject<StubBodyDocument>();
    document->SetNativeVersion(c.major, c.minor);
    // Set so that the cleared flag checked after the save is the save's doing and not the state of
    // a new document.
    document->SetModifiedFlag(TRUE);
    const auto path = folder / "plain.qnb";
    ASSERT_TRUE(document->SaveFile(Name(path))) << c.version;
    EXPECT_FALSE(document->IsModified());
    Bytes file = ReadAll(path);
    // The two zeros are the preview's length and the compressed flag, both present at each of
    // these versions.
    const Bytes head = Concat({HexBytes(c.version), c.tag, HexBytes("00000000 | 00000000")});
    Bytes expected = head;
    if (c.properties) {
      // The save time (the second u32) is the clock's; it is taken from the file.
      ASSERT_GE(file.size(), head.size() + 12);
      const Bytes saveTime(file.begin() + static_cast<long>(head.size()) + 4,
                           file.begin() + static_cast<long>(head.size()) + 8);
      // The block is creation time, save time and property count, 4 bytes each. Copying the save
      // time from the file leaves the other two to be really compared.
      expected = Concat({head, U32(static_cast<DWORD>(document->GetCreationTime())), saveTime, U32(0)});
    }
    // The double stays 8 bytes wide even below 4.6, because old floats belong to compressed bodies
    // alone.
    expected = Concat({expected, StubBody(c.version, false)});
    EXPECT_EQ(ToHex(expected), ToHex(file)) << c.version;
  }
}

TEST(FileContainerHeader, ACompressedSaveStoresTheBodyAsOneStreamWithOldFloats) {
  struct Case {
    LONG major, minor;
    const char* version;
    bool asFloat;  // native doubles below 4.6 become floats in a compressed body
  };
  TempDir folder;
  // 4.5 and 4.6 are the two sides of the float gate. The .qnw name is what makes these saves
  // compressed.
  for (const Case& c : {Case{4, 0, "04000000 00000000", true}, Case{4, 5, "04000000 05000000", true},
                        Case{4, 6, "04000000 06000000", false}, Case{5, 1, "05000000 01000000", false}}) {
    auto document = KxMakeObject<StubBodyDocument>();
    document->SetNativeVersion(c.major, c.minor);
    const auto path = folder / "packed.qnw";
    ASSERT_TRUE(document->SaveFile(Name(path))) << c.version;
    const Bytes file = ReadAll(path);
    const std::size_t tagBytes = c.major == 4 && c.minor <= 4 ? kNarrowTag.size() : kWideTag.size();
    // Walks the frame field by field. For 4.0: 8 + 14 = 22, then 8 for preview length and flag
    // gives 30, where the stream's length stands. For 5.1: 8 + 30 = 38, then 8 and the 12 bytes of
    // properties give 58.
    std::size_t at = 8 + tagBytes;
    EXPECT_EQ(ToHex(HexBytes("00000000 | 01000000")), ToHex(Bytes(file.begin() + at, file.begin() + at + 8)));
    at += 8 + (c.minor >= 1 || c.major > 4 ? 12 : 0);
    ASSERT_GE(file.size(), at + 4);
    // The top byte is widened to DWORD first, since shifting an int of 128 or more by 24 would run
    // into the sign bit.
    const DWORD length = file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<DWORD>(file[at + 3]) << 24;
    // The stream must reach exactly to the end of the file, with nothing after it.
    ASSERT_EQ(file.size(), at + 4 + length) << c.version;
    // The body is compared after inflating, so the check does not hang on how zlib happens to
    // encode it.
    EXPECT_EQ(ToHex(StubBody(c.version, c.asFloat)), ToHex(Inflate(std::span(file).subspan(at + 4, length))))
        << c.version;
  }
}

TEST(FileContainerHeader, BareFormsBelow36AreTheBodyAloneOrOneStreamOfTheInternetBody) {
  TempDir folder;
  auto document = KxMakeObject<StubBodyDocument>();
  // 3.5 is below the first version with a header. The version is then found only inside the body,
  // and the compressed form has no stored length in front of its stream.
  document->SetNativeVersion(3, 5);
  // The capital extension also checks that the name is matched without regard to case.
  ASSERT_TRUE(document->SaveFile(Name(folder / "old.QNB")));
  EXPECT_EQ(ToHex(StubBody("03000000 05000000", false)), ToHex(ReadAll(folder / "old.QNB")));

  ASSERT_TRUE(document->SaveFile(Name(folder / "old.qnw")));
  const Bytes internet = Concat({HexBytes("03000000 05000000 | FF FEFF 01 4900"), HexBytes("000000000000F83F")});
  EXPECT_EQ(ToHex(internet), ToHex(Inflate(ReadAll(folder / "old.qnw"))));
}

// --- reading roads ------------------------------------------------------------------

TEST(FileContainerOpen, HeaderFilesOfEitherTagFormOpenWithTheirProperties) {
  // In order: creation time 0x11223344, save time, a count of 3, then each string behind its byte
  // length. The second is 3 bytes, "c", zero, "d", and the third has length 0.
  const Bytes properties = HexBytes("44332211 | 55555555 | 03000000 | 02000000 6162 | 03000000 630064 | 00000000");
  struct Case {
    const char* name;
    Bytes file;
    LONG major, minor;
  };
  const Case cases[] = {
      {"a44.qnb",
       Concat({HexBytes("04000000 04000000"), kNarrowTag, HexBytes("00000000 00000000"), properties,
               StubBody("04000000 04000000", false)}),
       4, 4},
      {"a45.qnb",
       Concat({HexBytes("04000000 05000000"), kWideTag, HexBytes("00000000 00000000"), properties,
               StubBody("04000000 05000000", false)}),
       4, 5},
  };
  TempDir folder;
  for (const Case& c : cases) {
    WriteAll(folder / c.name, c.file);
    auto document = KxMakeObject<StubBodyDocument>();
    const Opened opened = Open(*document, folder / c.name);
    EXPECT_TRUE(opened.result) << c.name;
    EXPECT_EQ(c.major, document->GetMajorVersion());
    EXPECT_EQ(c.minor, document->GetMinorVersion());
    EXPECT_EQ(CString(u"N"), document->marker);
    EXPECT_EQ(1.5, document->value);
    EXPECT_FALSE(document->oldFloats);
    EXPECT_EQ(0x11223344, document->GetCreationTime());
    const VARIANT& value = document->GetFileProperties();
    // Must hold before parray is touched, as the member means something only for an array variant.
    ASSERT_EQ(VT_ARRAY | VT_BSTR, value.vt) << c.name;
    std::vector<CString> texts;
    for (LONG i = 0; i < 3; ++i) {
      // SafeArrayGetElement hands out a copy of the BSTR that the caller has to free. A null BSTR
      // stands for an empty string, hence the test for null before its length is used.
      BSTR text = nullptr;
      ASSERT_EQ(S_OK, SafeArrayGetElement(value.parray, &i, &text));
      texts.emplace_back(text ? CString(text, static_cast<int>(SysStringLen(text))) : CString());
      SysFreeString(text);
    }
    // A string ends at its first zero byte; an empty one stays.
    EXPECT_EQ((std::vector<CString>{u"ab", u"c", u""}), texts) << c.name;
  }
}

TEST(FileContainerOpen, TheCompressedFlagDecidesOverTheName) {
  // The float form, as a compressed 4.5 body has it. Read as an 8-byte double, the 4 bytes left
  // after the marker would run past the end of the body.
  const Bytes body = StubBody("04000000 05000000", true);
  const Bytes stream = Deflate(body);
  const Bytes file = Concat({HexBytes("04000000 05000000"), kWideTag, HexBytes("00000000 01000000"),
                             HexBytes("00000000 00000000 00000000"), U32(static_cast<DWORD>(stream.size())), stream});
  TempDir folder;
  // Neither .qnb nor an unknown extension may send the stored stream to the plain road.
  for (const char* name : {"packed.qnb", "packed.qnw", "packed.dat"}) {
    WriteAll(folder / name, file);
    auto document = KxMakeObject<StubBodyDocument>();
    EXPECT_TRUE(Open(*document, folder / name).result) << name;
    EXPECT_TRUE(document->oldFloats) << name;
    EXPECT_EQ(1.5, document->value) << name;
  }
}

TEST(FileContainerOpen, BareRoadsAreChosenByTheNameAndReadFromTheFirstByte) {
  struct Case {
    const char* name;
    Bytes file;
    const char* marker;
  };
  // Read as a bare body these bytes are whole: version 3.6, a string of 13 characters and a
  // double. Only the last letter, X for t, keeps them from being a header.
  const Bytes wrongTag =
      Concat({HexBytes("03000000 06000000 | 0D 5161 75726E656C 466F726D61 58"), HexBytes("000000000000F83F")});
  const Case cases[] = {
      // Below 3.6 the body carries its own version.
      {"old.qnb", StubBody("03000000 05000000", false), "N"},
      {"old.Qnb", StubBody("03000000 05000000", false), "N"},
      {"old.qnw", Deflate(Concat({HexBytes("03000000 05000000 FF FEFF 01 4900"), HexBytes("000000000000F83F")})), "I"},
      // A negative major is no version.
      {"negative.qnb", StubBody("FFFFFFFF 01000000", false), "N"},
      // From 3.6 a wrong tag is no header: the bare body reads the tag as its string.
      {"wrong.qnb", wrongTag, "QaurnelFormaX"},
  };
  TempDir folder;
  for (const Case& c : cases) {
    WriteAll(folder / c.name, c.file);
    auto document = KxMakeObject<StubBodyDocument>();
    const Opened opened = Open(*document, folder / c.name);
    EXPECT_TRUE(opened.result) << c.name;
    // One read means the road was settled before the body began, not found by trying one after the
    // other.
    EXPECT_EQ(1, document->bodyReads) << c.name;
    EXPECT_EQ(CString::FromUtf8(c.marker), document->marker) << c.name;
    EXPECT_FALSE(document->oldFloats) << c.name;
  }
}

TEST(FileContainerOpen, ABareQnwIsNotTakenForANewerFile) {
  // The stream's first four bytes, read as a major version, are far above 5.
  const Bytes stream = Deflate(Concat({HexBytes("03000000 05000000 FF FEFF 01 4900"), HexBytes("000000000000F83F")}));
  const LONG major =
      static_cast<LONG>(stream[0] | stream[1] << 8 | stream[2] << 16 | static_cast<DWORD>(stream[3]) << 24);
  // Guards the premise of the test. A value of 5 or less, or a negative one, which is no version,
  // would let the open succeed without the case being met.
  ASSERT_GT(major, 5);
  TempDir folder;
  for (const char* name : {"old.qnw", "old.QNW"}) {
    WriteAll(folder / name, stream);
    auto document = KxMakeObject<StubBodyDocument>();
    EXPECT_TRUE(Open(*document, folder / name).result) << name;
    EXPECT_EQ(CString(u"I"), document->marker) << name;
  }
  // The form decides, not the name.
  WriteAll(folder / "old.bin", stream);
  // The same name opened without a form fails below, so here the form passed in is what selects
  // the stream.
  auto compressed = KxMakeObject<StubBodyDocument>();
  EXPECT_TRUE(Open(*compressed, folder / "old.bin", KxFileForm::kCompressed).result);
  EXPECT_EQ(CString(u"I"), compressed->marker);
  // As a plain file, under a .qnb name or not, the same bytes are no drawing.
  WriteAll(folder / "old.qnb", stream);
  for (const char* name : {"old.qnb", "old.bin"}) {
    auto document = KxMakeObject<StubBodyDocument>();
    EXPECT_FALSE(Open(*document, folder / name).result) << name;
    // Refused before the body is reached, so nothing in the document has been read from these
    // bytes.
    EXPECT_EQ(0, document->bodyReads) << name;
  }
}

// --- failures -------------------------------------------------------------------------

TEST(FileContainerOpen, DamagedContainersEndInTheirFileErrors) {
  // Stops after the preview's length, so each case goes on with the compressed flag, or ends there
  // to leave the flag out.
  const Bytes header51 = Concat({HexBytes("05000000 01000000"), kWideTag, HexBytes("00000000")});
  const Bytes noProperties = HexBytes("00000000 00000000 00000000");
  const Bytes stream = Deflate(StubBody("05000000 01000000", false));
  // Ends exactly where the stream's stored length should begin.
  const Bytes packed = Concat({header51, HexBytes("01000000"), noProperties});
  // Two bytes are turned: one in the middle of the data and the last one, which belongs to the
  // zlib check value. The damage thus does not rest on the middle byte alone.
  Bytes flipped = stream;
  flipped[flipped.size() / 2] ^= 0xFF;
  flipped[flipped.size() - 1] ^= 0xFF;
  // Takes 3 of the 4 bytes of the check value and none of the data. The whole body can still
  // inflate, and the open must fail all the same.
  const Bytes cut(stream.begin(), stream.end() - 3);
  struct Case {
    const char* label;
    const char* name;
    Bytes file;
    LONG fileError;
  };
  // The code tells how far the open got. It is 0 when the file ends before version and tag are
  // complete, 15 for a version that is too new, a damaged header or a failing plain body, and 19
  // for trouble with the compressed data. The lengths are chosen for their sign: FFFFFF7F is the
  // largest positive LONG, FFFFFFFF is -1.
  const Case cases[] = {
      {"empty file", "a.qnb", {}, 0},
      {"no tag", "a.qnb", HexBytes("05000000 01000000"), 0},
      {"tag cut short", "a.qnb", HexBytes("05000000 01000000 0D 5161"), 0},
      {"major above 5", "a.qnb", Concat({HexBytes("07000000 00000000"), kWideTag}), 15},
      {"5.2", "a.qnb", Concat({HexBytes("05000000 02000000"), kWideTag}), 15},
      {"5.2 without the tag", "a.qnw", Concat({HexBytes("05000000 02000000 00")}), 15},
      {"wrong tag, not a stream", "a.qnw", Concat({HexBytes("05000000 01000000 03 515158")}), 19},
      {"negative major, not a stream", "a.qnw", StubBody("FEFFFFFF 01000000", false), 19},
      {"preview longer than the file", "a.qnb",
       Concat({HexBytes("05000000 01000000"), kWideTag, HexBytes("FFFFFF7F 00")}), 15},
      {"no compressed flag", "a.qnb", Concat({HexBytes("05000000 01000000"), kWideTag, HexBytes("00000000")}), 15},
      {"property count past the end", "a.qnb", Concat({header51, HexBytes("00000000 | 00000000 00000000 FFFFFF00")}),
       15},
      {"property longer than the file", "a.qnb",
       Concat({header51, HexBytes("00000000 | 00000000 00000000 01000000 FFFFFFFF 41")}), 15},
      {"plain body that fails", "a.qnb", Concat({header51, HexBytes("00000000"), noProperties}), 15},
      {"no length", "a.qnb", packed, 19},
      {"length past the end", "a.qnb", Concat({packed, HexBytes("FFFFFF7F"), stream}), 19},
      {"negative length", "a.qnb", Concat({packed, HexBytes("FFFFFFFF"), stream}), 19},
      {"stream cut short", "a.qnb", Concat({packed, U32(static_cast<DWORD>(cut.size())), cut}), 19},
      {"damaged stream", "a.qnb", Concat({packed, U32(static_cast<DWORD>(flipped.size())), flipped}), 19},
      {"empty stream", "a.qnb", Concat({packed, HexBytes("00000000")}), 19},
  };
  TempDir folder;
  for (const Case& c : cases) {
    WriteAll(folder / c.name, c.file);
    auto document = KxMakeObject<StubBodyDocument>();
    const Opened opened = Open(*document, folder / c.name);
    // Checked apart from the code, because a failed open may leave the error at 0.
    EXPECT_FALSE(opened.result) << c.label;
    EXPECT_EQ(c.fileError, opened.fileError) << c.label;
  }
}

TEST(FileContainerOpen, AStreamLongerThanItsStoredLengthIsRefused) {
  // 8 MiB of zeros deflate to a few KiB; stored with a length of 64 bytes
  // the stream cannot be whole, whatever follows it in the file. The body is
  // read as the stream inflates, so it may have begun before the cut shows;
  // the open road puts the drawing that was there back.
  const Bytes bomb = Deflate(Bytes(8u << 20, 0));
  ASSERT_LT(bomb.size(), 16u * 1024);
  const Bytes file = Concat({HexBytes("05000000 01000000"), kWideTag, HexBytes("00000000 01000000"),
                             HexBytes("00000000 00000000 00000000 | 40000000"), bomb});
  TempDir folder;
  WriteAll(folder / "bomb.qnw", file);
  auto document = KxMakeObject<StubBodyDocument>();
  const Opened opened = Open(*document, folder / "bomb.qnw");
  EXPECT_FALSE(opened.result);
  EXPECT_EQ(19, opened.fileError);
  // Whether the body had begun is left open, but it must not be started a second time on another
  // road.
  EXPECT_LE(document->bodyReads, 1);
}

TEST(FileContainerOpen, ABodyFailureIsTheSameErrorOnEveryRoad) {
  const Bytes header51 = Concat({HexBytes("05000000 01000000"), kWideTag, HexBytes("00000000")});
  const Bytes noProperties = HexBytes("00000000 00000000 00000000");
  const Bytes body = StubBody("05000000 01000000", false);
  const Bytes stream = Deflate(body);
  // One file for each road: header with a plain body, header with a stream, bare body, bare
  // stream.
  const std::pair<const char*, Bytes> files[] = {
      {"plain.qnb", Concat({header51, HexBytes("00000000"), noProperties, body})},
      {"packed.qnb",
       Concat({header51, HexBytes("01000000"), noProperties, U32(static_cast<DWORD>(stream.size())), stream})},
      {"bare.qnb", StubBody("03000000 05000000", false)},
      {"bare.qnw", Deflate(StubBody("03000000 05000000", false))},
  };
  TempDir folder;
  for (const auto& [name, bytes] : files) {
    WriteAll(folder / name, bytes);
    // Damage is damaged data, running out of memory the memory error.
    for (const bool memory : {false, true}) {
      auto document = KxMakeObject<StubBodyDocument>();
      // Exactly one of the two switches is on in each run. The throw comes before the marker is
      // read, so it does not matter that bare.qnw holds an "N" where the internet form would store
      // "I".
      document->throwOnLoad = !memory;
      document->outOfMemoryOnLoad = memory;
      const Opened opened = Open(*document, folder / name);
      EXPECT_FALSE(opened.result) << name;
      // The failure must come from inside the body, and must not lead to a second attempt in
      // another form.
      EXPECT_EQ(1, document->bodyReads) << name;
      EXPECT_EQ(memory ? KX_ERR_FILE_MEMALLOC : KX_ERR_FILE_FILEDATAERROR, opened.fileError) << name;
    }
  }
}

// A cause without a file-error constant of its own (a missing folder on the
// way is badPath) takes the named code closest to it.
TEST(FileContainerOpen, AFileThatCannotBeOpenedGivesItsCause) {
  TempDir folder;
  auto document = KxMakeObject<StubBodyDocument>();
  EXPECT_EQ(2, Open(*document, folder / "missing.qnb").fileError);
  EXPECT_EQ(2, Open(*document, folder / "no" / "such.qnb").fileError);
}

// --- file properties ------------------------------------------------------------------------

TEST(FileContainerProperties, PropertiesAndTheCreationTimeSurviveASave) {
  quarn::test::ScopedEnvironment environment;
  // The strings are stored as bytes of the ANSI code page, so the page is fixed here. In 1252 the
  // two letters outside ASCII are one byte each, FC and DF.
  environment.Set("QUARN_ANSI_CODEPAGE", "1252");
  TempDir folder;
  auto document = KxMakeObject<StubBodyDocument>();
  document->AddFileProperty(u"Title");
  // An empty string between two others must keep its place and not be dropped or end the list.
  document->AddFileProperty(u"");
  document->AddFileProperty(u"Gr\u00FC\u00DFe");
  ASSERT_TRUE(document->SaveFile(Name(folder / "p.qnw")));
  auto reopened = KxMakeObject<StubBodyDocument>();
  ASSERT_TRUE(Open(*reopened, folder / "p.qnw").result);
  EXPECT_EQ(document->GetCreationTime(), reopened->GetCreationTime());
  EXPECT_EQ(document->GetFilePropertiesBuffer(), reopened->GetFilePropertiesBuffer());
}

TEST(FileContainerProperties, LongStringsAreCutAtACharacterBoundary) {
  struct Case {
    const char* codePage;
    CString text;
    std::size_t bytes;
  };
  // At most 511 bytes of a string are stored: 600 are cut, 511 stay as they are. In page 932 the
  // character takes 2 bytes, so 255 of them make 510 and the one byte left over stays unused.
  const Case cases[] = {
      {"1252", CString(u'x', 600), 511},
      {"1252", CString(u'x', 511), 511},
      // Two bytes a character: 255 whole characters, never half of one.
      {"932", CString(u'\u65E5', 300), 510},
  };
  TempDir folder;
  for (const Case& c : cases) {
    quarn::test::ScopedEnvironment environment;
    environment.Set("QUARN_ANSI_CODEPAGE", c.codePage);
    auto document = KxMakeObject<StubBodyDocument>();
    document->AddFileProperty(c.text);
    ASSERT_TRUE(document->SaveFile(Name(folder / "long.qnb")));
    auto reopened = KxMakeObject<StubBodyDocument>();
    ASSERT_TRUE(Open(*reopened, folder / "long.qnb").result);
    const std::vector<BYTE> buffer = reopened->GetFilePropertiesBuffer();
    // The one byte more is the zero that ends the string in the buffer.
    ASSERT_EQ(c.bytes + 1, buffer.size()) << c.codePage;
    const std::vector<BYTE> whole = document->GetFilePropertiesBuffer();
    // The closing zero is left out of the comparison, since the uncut text goes on at that place.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end() - 1, whole.begin())) << c.codePage;
  }
}

TEST(FileContainerProperties, NoPropertiesAreCountZeroAndAReadReplacesWhatWasThere) {
  TempDir folder;
  auto document = KxMakeObject<StubBodyDocument>();
  document->SetNativeVersion(4, 4);
  ASSERT_TRUE(document->SaveFile(Name(folder / "none.qnb")));
  const Bytes file = ReadAll(folder / "none.qnb");
  // Offset of the property count: 8 for the version, 14 for the narrow tag, 8 for preview length
  // and compressed flag, 8 for the two times, which makes 38.
  const std::size_t count = 8 + kNarrowTag.size() + 8 + 8;
  ASSERT_GE(file.size(), count + 4);
  EXPECT_EQ(ToHex(U32(0)),
            ToHex(Bytes(file.begin() + static_cast<long>(count), file.begin() + static_cast<long>(count) + 4)));

  auto reader = KxMakeObject<StubBodyDocument>();
  // Put there so that reading a count of zero has something to remove. Without it the empty result
  // would also pass if the read left the list alone.
  reader->AddFileProperty(u"left over");
  ASSERT_TRUE(Open(*reader, folder / "none.qnb").result);
  // No properties are reported as an empty variant, not as an array without elements.
  EXPECT_EQ(VT_EMPTY, reader->GetFileProperties().vt);
}

}  // namespace
