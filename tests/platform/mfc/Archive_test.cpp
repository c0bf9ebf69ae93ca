#include "platform/mfc/Archive.h"

#include "platform/mfc/MemFile.h"
#include "tests/support/LendingFile.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A short wide string the buffer holds, read in place as the records read
// names and handles: peeked, decoded and consumed; nothing for any other.
std::optional<std::u16string> ReadShortInPlace(CArchive& archive) {
  UINT characters = 0;
  const BYTE* bytes = PeekShortWideString(archive, characters);
  if (!bytes) return std::nullopt;
  std::u16string text(characters, u'\0');
  DecodeWideCharacters(bytes, characters, text.data());
  SkipShortWideString(archive, characters);
  return text;
}

Bytes Stored(const std::function<void(CArchive&)>& write, int bufferSize = 4096) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store, bufferSize);
    write(archive);
    archive.Close();
  }
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// A memory file holding bytes, positioned at the start.
struct Image {
  explicit Image(const Bytes& bytes) {
    if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
  }
  CMemFile file;
};

// A string's bytes between a lead byte and a marker, loaded so that the
// archive's buffer holds the string once the lead is read.
struct BufferedString {
  static constexpr BYTE kLead = 0x11;
  static constexpr BYTE kMarker = 0x5A;

  explicit BufferedString(const Bytes& string) : image(Framed(string)) {
    BYTE lead;
    archive >> lead;
  }
  // True when the marker comes next: the string was taken whole, no more.
  bool MarkerNext() {
    BYTE marker = 0;
    archive >> marker;
    return marker == kMarker;
  }

  static Bytes Framed(const Bytes& string) {
    Bytes bytes{kLead};
    bytes.insert(bytes.end(), string.begin(), string.end());
    bytes.push_back(kMarker);
    return bytes;
  }
  Image image;
  CArchive archive{&image.file, CArchive::load};
};

template <typename F>
int ArchiveCause(F&& action) {
  try {
    action();
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

CString Sample(int length) {
  std::u16string text;
  for (int i = 0; i < length; ++i) text.push_back(i % 7 == 6 ? u'\u20AC' : char16_t(u'a' + i % 26));
  return CString(std::move(text));
}

TEST(ArchiveString, LengthFormsAndBytes) {
  struct Case {
    int length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    const CString text = Sample(c.length);
    const Bytes bytes = Stored([&](CArchive& archive) { archive << text; });
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2u * c.length) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.length;
    if (c.length > 6) {  // UTF-16LE: the euro sign is AC 20
      EXPECT_EQ(bytes[c.prefix.size() + 12], 0xAC);
      EXPECT_EQ(bytes[c.prefix.size() + 13], 0x20);
    }

    Image image(bytes);
    CArchive archive(&image.file, CArchive::load);
    CString back(u"stale");
    archive >> back;
    EXPECT_TRUE(back == text) << c.length;
    EXPECT_EQ(archive.GetRemainingBytes(), 0u);
  }
}

TEST(ArchiveString, ReadsEveryStoredForm) {
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_ANSI_CODEPAGE", "1252");
  Bytes long8(3 + 300, 'q');
  long8[0] = 0xFF;
  long8[1] = 0x2C;
  long8[2] = 0x01;

  struct Case {
    const char* what;
    Bytes bytes;
    std::u16string text;
  };
  const std::vector<Case> cases = {
      {"8-bit, ANSI code page", {0x03, 'c', 0xE9, 'z'}, u"c\u00E9z"},
      {"8-bit, empty", {0x00}, u""},
      {"8-bit, u16 length", long8, std::u16string(300, u'q')},
      {"wide, u64 length",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 'b', 0},
       u"ab"},
      {"wide, u32 length below the escape", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x3B, 0x04}, u"\u043B"},
  };
  for (const Case& c : cases) {
    Image image(c.bytes);
    CArchive archive(&image.file, CArchive::load);
    CString text;
    archive >> text;
    EXPECT_TRUE(text == c.text.c_str()) << c.what << ": " << text.ToUtf8();
    EXPECT_EQ(archive.GetRemainingBytes(), 0u) << c.what;
  }
}

// Only the two short empty forms are skipped; every other string, the longer
// spellings of an empty one included, is left whole for the reader.
// A stored string, whether a fast reader takes it, and the text it holds.
struct FastReadCase {
  const char* what;
  Bytes bytes;
  bool taken;
  std::u16string text;
};

TEST(ArchiveString, SkipEmptyStringTakesTheShortEmptyFormsOnly) {
  const std::vector<FastReadCase> cases = {
      {"wide, empty", {0xFF, 0xFE, 0xFF, 0x00}, true, u""},
      {"8-bit, empty", {0x00}, true, u""},
      {"wide, one character", {0xFF, 0xFE, 0xFF, 0x01, 'a', 0}, false, u"a"},
      {"8-bit, one character", {0x01, 'a'}, false, u"a"},
      {"wide, empty with a u16 length", {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x00}, false, u""},
  };
  for (const FastReadCase& c : cases) {
    BufferedString framed(c.bytes);
    EXPECT_EQ(SkipEmptyString(framed.archive), c.taken) << c.what;
    if (!c.taken) {
      CString text;
      framed.archive >> text;
      EXPECT_TRUE(text == c.text.c_str()) << c.what;
    }
    EXPECT_TRUE(framed.MarkerNext()) << c.what;
    EXPECT_EQ(framed.archive.GetRemainingBytes(), 0u) << c.what;
  }
  // Nothing buffered yet: nothing is skipped, and the string is still there.
  Image image({0xFF, 0xFE, 0xFF, 0x00});
  CArchive archive(&image.file, CArchive::load);
  EXPECT_FALSE(SkipEmptyString(archive));
  CString text(u"x");
  archive >> text;
  EXPECT_TRUE(text.IsEmpty());
}

// Only a short wide string the buffer holds is read in place; any other
// form is left whole for the general reader, which reads the same text.
TEST(ArchiveString, ShortStringsInPlaceAreShortWideStringsOnly) {
  const std::vector<FastReadCase> cases = {
      {"wide, empty", {0xFF, 0xFE, 0xFF, 0x00}, true, u""},
      {"wide, two characters", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 0x3A, 0x04}, true, u"a\u043A"},
      {"8-bit", {0x01, 'a'}, false, u"a"},
      {"wide with a u16 length", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 'b', 0}, false, u"b"},
  };
  for (const FastReadCase& c : cases) {
    BufferedString framed(c.bytes);
    const std::optional<std::u16string> read = ReadShortInPlace(framed.archive);
    EXPECT_EQ(read.has_value(), c.taken) << c.what;
    if (read) {
      EXPECT_EQ(*read, c.text) << c.what;
    } else {
      CString text;
      framed.archive >> text;
      EXPECT_TRUE(text == c.text.c_str()) << c.what;
    }
    EXPECT_TRUE(framed.MarkerNext()) << c.what;
  }
  // Characters beyond the buffer: nothing is taken.
  Image image({0xFF, 0xFE, 0xFF, 0x01, 'c', 0});
  CArchive archive(&image.file, CArchive::load);
  EXPECT_FALSE(ReadShortInPlace(archive));
  CString text;
  archive >> text;
  EXPECT_TRUE(text == u"c");
}

// Short strings are copied in a few fixed-size moves: every length from
// none to the longest short form comes back whole on both roads, with the
// next byte untouched.
TEST(ArchiveString, ShortWideStringsOfEveryLengthComeBackWhole) {
  for (int length = 0; length < 0xFF; ++length) {
    std::u16string text;
    Bytes bytes{0xFF, 0xFE, 0xFF, static_cast<BYTE>(length)};
    for (int i = 0; i < length; ++i) {
      const auto character = static_cast<char16_t>(0x0410 + i);
      text.push_back(character);
      bytes.push_back(static_cast<BYTE>(character));
      bytes.push_back(static_cast<BYTE>(character >> 8));
    }
    BufferedString inPlace(bytes);
    const std::optional<std::u16string> read = ReadShortInPlace(inPlace.archive);
    ASSERT_TRUE(read) << length;
    EXPECT_EQ(*read, text) << length;
    EXPECT_TRUE(inPlace.MarkerNext()) << length;

    BufferedString general(bytes);
    CString whole;
    general.archive >> whole;
    EXPECT_EQ(whole.View(), text) << length;
    EXPECT_TRUE(general.MarkerNext()) << length;
  }
}

// A damaged length must fail before anything is allocated for it.
TEST(ArchiveString, DamagedLengthsFailCleanly) {
  struct Case {
    const char* what;
    Bytes bytes;
    int cause;
  };
  const std::vector<Case> cases = {
      {"wide, longer than the file", {0xFF, 0xFE, 0xFF, 0x05, 'a', 0, 'b', 0}, CArchiveException::endOfFile},
      {"8-bit, longer than the file", {0x04, 'a', 'b', 'c'}, CArchiveException::endOfFile},
      {"u32 length of 4 G characters",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 0},
       CArchiveException::endOfFile},
      {"u64 length of 2^62 characters",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x40},
       CArchiveException::endOfFile},
      {"u64 length whose byte size overflows",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80},
       CArchiveException::genericException},
      {"cut inside the length", {0xFF, 0xFE, 0xFF, 0xFF, 0x10}, CArchiveException::endOfFile},
      {"nothing at all", {}, CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    Image image(c.bytes);
    CArchive archive(&image.file, CArchive::load);
    CString text;
    EXPECT_EQ(ArchiveCause([&] { archive >> text; }), c.cause) << c.what;
  }
}

// The remaining-bytes bound counts what the archive has buffered as well as
// what is left in the file.
TEST(ArchiveString, LengthBoundCountsBufferedAndFileBytes) {
  quarn::test::TempDir dir;
  const CString path = CString::FromUtf8((dir / "s.bin").string());
  const CString text = Sample(3000);
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive archive(&file, CArchive::store, 64);
    archive << DWORD{7} << text << text;
  }
  CFile file(path, CFile::modeRead);
  CArchive archive(&file, CArchive::load, 64);
  DWORD seven;
  CString first;
  CString second;
  archive >> seven >> first >> second;
  EXPECT_EQ(seven, 7u);
  EXPECT_TRUE(first == text);
  EXPECT_TRUE(second == text);
}

template <typename T>
struct Primitive {
  static void Check(T value, const Bytes& expected) {
    const Bytes bytes = Stored([&](CArchive& archive) { archive << value; });
    EXPECT_EQ(bytes, expected) << +value;
    Image image(bytes);
    CArchive archive(&image.file, CArchive::load);
    T back{};
    archive >> back;
    if constexpr (std::is_floating_point_v<T>) {
      EXPECT_EQ(std::memcmp(&back, &value, sizeof(T)), 0) << value;
    } else {
      EXPECT_EQ(back, value);
    }
  }
};

TEST(Archive, PrimitivesAreLittleEndianAndRoundTrip) {
  Primitive<BYTE>::Check(0xA5, {0xA5});
  Primitive<WORD>::Check(0x1234, {0x34, 0x12});
  Primitive<SHORT>::Check(-2, {0xFE, 0xFF});
  Primitive<DWORD>::Check(0x89ABCDEF, {0xEF, 0xCD, 0xAB, 0x89});
  Primitive<UINT>::Check(1, {1, 0, 0, 0});
  Primitive<LONG>::Check(std::numeric_limits<LONG>::min(), {0, 0, 0, 0x80});
  Primitive<int>::Check(-1, {0xFF, 0xFF, 0xFF, 0xFF});
  Primitive<LONGLONG>::Check(-0x0102030405060708LL, {0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE});
  Primitive<ULONGLONG>::Check(0x0102030405060708ULL, {8, 7, 6, 5, 4, 3, 2, 1});
  Primitive<float>::Check(1.5f, {0x00, 0x00, 0xC0, 0x3F});
  Primitive<float>::Check(-0.0f, {0x00, 0x00, 0x00, 0x80});
  Primitive<double>::Check(-2.0, {0, 0, 0, 0, 0, 0, 0, 0xC0});
  Primitive<double>::Check(std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0, 0, 0xF0, 0x7F});
  Primitive<char16_t>::Check(u'\u20AC', {0xAC, 0x20});
}

TEST(Archive, CountFormsRoundTrip) {
  struct Case {
    ULONGLONG count;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, {0, 0}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
      {0xFFFFFFFE, {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
      {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Bytes bytes = Stored([&](CArchive& archive) { archive.WriteCount(c.count); });
    EXPECT_EQ(bytes, c.bytes) << c.count;
    Image image(bytes);
    CArchive archive(&image.file, CArchive::load);
    EXPECT_EQ(archive.ReadCount(), c.count);
  }
}

TEST(Archive, ShortReadInsideAValueIsEndOfFileButRawReadIsNot) {
  {
    Image image({1, 2, 3});
    CArchive archive(&image.file, CArchive::load);
    DWORD value;
    EXPECT_EQ(ArchiveCause([&] { archive >> value; }), CArchiveException::endOfFile);
  }
  Image image({1, 2, 3});
  CArchive archive(&image.file, CArchive::load);
  BYTE raw[4] = {};
  EXPECT_EQ(archive.Read(raw, 4), 3u);
  EXPECT_EQ(archive.Read(raw, 4), 0u);
  EXPECT_EQ(raw[2], 3);
}

TEST(Archive, WrongDirectionRaises) {
  CMemFile file;
  CArchive storing(&file, CArchive::store);
  DWORD value;
  CString text;
  BYTE raw;
  EXPECT_EQ(ArchiveCause([&] { storing >> value; }), CArchiveException::writeOnly);
  EXPECT_EQ(ArchiveCause([&] { storing >> text; }), CArchiveException::writeOnly);
  EXPECT_EQ(ArchiveCause([&] { storing.Read(&raw, 1); }), CArchiveException::writeOnly);

  Image image({0, 0, 0, 0});
  CArchive loading(&image.file, CArchive::load);
  EXPECT_EQ(ArchiveCause([&] { loading << DWORD{1}; }), CArchiveException::readOnly);
  EXPECT_EQ(ArchiveCause([&] { loading << CString(u"x"); }), CArchiveException::readOnly);
  EXPECT_EQ(ArchiveCause([&] { loading.Write(&raw, 1); }), CArchiveException::readOnly);
  EXPECT_TRUE(loading.IsLoading());
  EXPECT_TRUE(storing.IsStoring());
  EXPECT_EQ(loading.GetFile(), &image.file);
}

TEST(Archive, LargeBlocksPassSmallBuffersIntact) {
  Bytes block(10000);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 31 + 7);
  const Bytes bytes = Stored(
      [&](CArchive& archive) {
        archive << BYTE{1};
        archive.Write(block.data(), static_cast<UINT>(block.size()));
        archive << WORD{0xBEEF};
      },
      16);
  ASSERT_EQ(bytes.size(), 1 + block.size() + 2);
  EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.end() - 2), block);

  Image image(bytes);
  CArchive archive(&image.file, CArchive::load, 16);
  BYTE one;
  Bytes back(block.size());
  WORD tail;
  archive >> one;
  EXPECT_EQ(archive.Read(back.data(), static_cast<UINT>(back.size())), back.size());
  archive >> tail;
  EXPECT_EQ(back, block);
  EXPECT_EQ(tail, 0xBEEF);
}

TEST(Archive, DestructorFlushesUnlessTold) {
  CMemFile kept;
  { CArchive(&kept, CArchive::store) << DWORD{5}; }
  EXPECT_EQ(kept.GetLength(), 4u);

  CMemFile dropped;
  { CArchive(&dropped, CArchive::store | CArchive::bNoFlushOnDelete) << DWORD{5}; }
  EXPECT_EQ(dropped.GetLength(), 0u);

  CMemFile aborted;
  {
    CArchive archive(&aborted, CArchive::store);
    archive << DWORD{5};
    archive.Abort();
  }
  EXPECT_EQ(aborted.GetLength(), 0u);
}

// Closing a loading archive hands the file back where reading stopped, so the
// next reader of the same file starts at the right byte.
TEST(Archive, ClosingALoadingArchiveGivesBackTheReadAhead) {
  Image image(Bytes(100, 9));
  {
    CArchive archive(&image.file, CArchive::load);
    DWORD value;
    archive >> value;
    archive.Close();
    EXPECT_EQ(archive.GetFile(), nullptr);
    EXPECT_EQ(ArchiveCause([&] { archive >> value; }), CArchiveException::genericException);
  }
  EXPECT_EQ(image.file.GetPosition(), 4u);
}

TEST(Archive, CallerBufferIsUsed) {
  BYTE buffer[8];
  CMemFile file;
  CArchive archive(&file, CArchive::store, sizeof buffer, buffer);
  archive << WORD{0x0102};
  EXPECT_EQ(buffer[0], 0x02);
  EXPECT_EQ(file.GetLength(), 0u);  // still buffered
  archive.Flush();
  EXPECT_EQ(file.GetLength(), 2u);
  EXPECT_THROW(CArchive(&file, CArchive::store, 0), CInvalidArgException);
}

}  // namespace

namespace {

// Every value and string form written through buffers of every small size
// gives the bytes a large buffer gives, and reads back through buffers of
// every small size: the in-buffer roads and the ones through the file agree.
Bytes Mixed(int bufferSize) {
  return Stored(
      [](CArchive& archive) {
        archive << BYTE{1} << WORD{0x0203} << DWORD{0x04050607} << 1.25 << CString() << CString(u"LAYER7")
                << Sample(300) << -3.5f << ULONGLONG{0x08090A0B0C0D0E0F} << CString(u"\u20AC");
      },
      bufferSize);
}

}  // namespace

TEST(Archive, SmallBuffersGiveAndReadTheSameBytes) {
  const Bytes expected = Mixed(4096);
  for (int bufferSize : {1, 2, 3, 5, 8, 13, 64}) {
    EXPECT_EQ(Mixed(bufferSize), expected) << bufferSize;
    Image image(expected);
    CArchive archive(&image.file, CArchive::load, bufferSize);
    BYTE b;
    WORD w;
    DWORD d;
    double x;
    CString empty(u"stale"), layer, text, euro;
    float f;
    ULONGLONG q;
    archive >> b >> w >> d >> x >> empty >> layer >> text >> f >> q >> euro;
    EXPECT_EQ(b, 1);
    EXPECT_EQ(w, 0x0203);
    EXPECT_EQ(d, 0x04050607u);
    EXPECT_EQ(x, 1.25);
    EXPECT_TRUE(empty.IsEmpty()) << bufferSize;
    EXPECT_TRUE(layer == u"LAYER7") << bufferSize;
    EXPECT_TRUE(text == Sample(300)) << bufferSize;
    EXPECT_EQ(f, -3.5f);
    EXPECT_EQ(q, 0x08090A0B0C0D0E0FULL);
    EXPECT_TRUE(euro == u"\u20AC") << bufferSize;
    EXPECT_EQ(archive.GetRemainingBytes(), 0u) << bufferSize;
  }
}

TEST(Archive, ReadSpanGivesTheNextBytesWhereverTheBufferStands) {
  Bytes bytes(32);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i);
  Image image(bytes);
  CArchive archive(&image.file, CArchive::load, 8);
  WORD first;
  archive >> first;
  // Across the end of the buffer, then longer than the buffer.
  const BYTE* across = archive.ReadSpan(7);
  EXPECT_EQ(Bytes(across, across + 7), Bytes(bytes.begin() + 2, bytes.begin() + 9));
  const BYTE* longer = archive.ReadSpan(20);
  EXPECT_EQ(Bytes(longer, longer + 20), Bytes(bytes.begin() + 9, bytes.begin() + 29));
  EXPECT_EQ(archive.GetRemainingBytes(), 3u);
  EXPECT_EQ(ArchiveCause([&] { archive.ReadSpan(4); }), CArchiveException::endOfFile);

  CMemFile file;
  CArchive storing(&file, CArchive::store);
  EXPECT_EQ(ArchiveCause([&] { storing.ReadSpan(1); }), CArchiveException::writeOnly);
}

TEST(Archive, PeekShowsOnlyWhatIsBufferedAndConsumesNothing) {
  Image image({1, 2, 3, 4, 5, 6});
  CArchive archive(&image.file, CArchive::load, 4);
  EXPECT_EQ(archive.PeekBuffered(1), nullptr);  // nothing read from the file yet
  BYTE one;
  archive >> one;
  const BYTE* next = archive.PeekBuffered(3);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next[0], 2);
  EXPECT_EQ(archive.PeekBuffered(4), nullptr);  // beyond the buffer
  // A count that would wrap the position past 4 GiB is beyond it too.
  EXPECT_EQ(archive.PeekBuffered(0xFFFFFFFFu), nullptr);
  archive.Skip(3);
  WORD tail;
  archive >> tail;
  EXPECT_EQ(tail, 0x0605);
}

TEST(Archive, RoomShowsOnlyWhatTheBufferHolds) {
  CMemFile file;
  CArchive archive(&file, CArchive::store, 16);
  archive << BYTE{1};
  BYTE* room = archive.RoomBuffered(4);
  ASSERT_NE(room, nullptr);
  room[0] = 2;
  archive.Skip(1);
  // Two bytes of sixteen written: room strictly inside is 13 at most.
  EXPECT_NE(archive.RoomBuffered(13), nullptr);
  EXPECT_EQ(archive.RoomBuffered(14), nullptr);           // not strictly inside
  EXPECT_EQ(archive.RoomBuffered(0xFFFFFFFFu), nullptr);  // would wrap past 4 GiB
  archive.Close();
  EXPECT_EQ(file.GetLength(), 2u);
}

// A short string written from its characters has the wide form with a
// one-byte length, as a text of the same characters is written.
TEST(ArchiveString, WriteShortStringGivesTheShortWideForm) {
  EXPECT_EQ(Stored([](CArchive& archive) { WriteShortString(archive, {}); }), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
  EXPECT_EQ(Stored([](CArchive& archive) { WriteShortString(archive, u"A\u043A"); }),
            (Bytes{0xFF, 0xFE, 0xFF, 0x02, 'A', 0, 0x3A, 0x04}));
  const std::u16string longest(0xFE, u'x');
  const Bytes written = Stored([&](CArchive& archive) { WriteShortString(archive, longest); });
  EXPECT_EQ(written, Stored([&](CArchive& archive) { archive << CString(longest); }));
  EXPECT_EQ(written.size(), 4u + 2u * 0xFE);
  const std::u16string longer(0xFF, u'y');
  EXPECT_EQ(Stored([&](CArchive& archive) { WriteShortString(archive, longer); }),
            Stored([&](CArchive& archive) { archive << CString(longer); }))
      << "a longer one takes the longer form";
}

namespace {

using quarn::test::LendingFile;

Bytes Pattern(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<BYTE>(i * 37 + seed);
  return bytes;
}

// One read of the lending script below, and the bytes it takes.
struct LendStep {
  const char* what;
  std::size_t bytes;
  std::function<void(CArchive&)> read;
};

template <typename T>
LendStep ValueStep(const char* what, T expected) {
  return {what, sizeof(T), [expected](CArchive& a) {
            T value{};
            a >> value;
            EXPECT_EQ(value, expected);
          }};
}

LendStep StringStep(const char* what, std::size_t bytes, const CString& expected) {
  return {what, bytes, [expected](CArchive& a) {
            CString text(u"stale");
            a >> text;
            EXPECT_TRUE(text == expected) << text.ToUtf8();
          }};
}

}  // namespace

// Values, strings of both roads, spans and a read larger than the buffer,
// with the file's runs cut at many offsets: each reads what was written,
// the remaining bytes are right after every step, a flush puts the file
// exactly where the archive stands, and the end is endOfFile.
TEST(Archive, LentRunsReadAsTheBytesDo) {
  const Bytes span = Pattern(20, 3);
  const Bytes block = Pattern(300, 5);
  const CString text = Sample(300);
  const Bytes bytes = Stored([&](CArchive& archive) {
    archive << BYTE{1} << WORD{0x0203} << DWORD{0x04050607} << 1.25 << CString(u"LAYER7") << text;
    archive.Write(span.data(), static_cast<UINT>(span.size()));
    archive << CString() << -3.5f;
    archive.Write(block.data(), static_cast<UINT>(block.size()));
    WriteShortString(archive, u"A\u043A");
    archive << ULONGLONG{0x08090A0B0C0D0E0F};
  });
  const std::vector<LendStep> steps = {
      ValueStep("byte", BYTE{1}),
      ValueStep("word", WORD{0x0203}),
      ValueStep("dword", DWORD{0x04050607}),
      ValueStep("double", 1.25),
      StringStep("short string", 4 + 12, CString(u"LAYER7")),
      StringStep("long string", 6 + 600, text),
      {"span", 20,
       [&](CArchive& a) {
         const BYTE* run = a.ReadSpan(20);
         EXPECT_EQ(Bytes(run, run + 20), span);
       }},
      StringStep("empty string", 4, CString()),
      ValueStep("float", -3.5f),
      {"read past the buffer", 300,
       [&](CArchive& a) {
         Bytes back(300);
         EXPECT_EQ(a.Read(back.data(), 300), 300u);
         EXPECT_EQ(back, block);
       }},
      {"short string in place", 4 + 4,
       [](CArchive& a) {
         if (const auto read = ReadShortInPlace(a)) {
           EXPECT_EQ(*read, u"A\u043A");
         } else {
           CString v;
           a >> v;
           EXPECT_TRUE(v == u"A\u043A");
         }
       }},
      ValueStep("qword", ULONGLONG{0x08090A0B0C0D0E0F}),
  };
  const std::vector<std::vector<std::size_t>> cuts = {{1}, {2}, {3}, {5}, {7, 1}, {16}, {64}, {1000}, {5, 13, 2}};
  for (const std::vector<std::size_t>& runs : cuts) {
    for (const bool flushEachStep : {false, true}) {
      LendingFile file(bytes, runs);
      CArchive archive(&file, CArchive::load, 64);
      std::size_t at = 0;
      for (const LendStep& step : steps) {
        SCOPED_TRACE(testing::Message() << step.what << ", first run " << runs[0]
                                        << (flushEachStep ? ", flushed" : ""));
        step.read(archive);
        at += step.bytes;
        EXPECT_EQ(archive.GetRemainingBytes(), bytes.size() - at);
        if (flushEachStep) {
          archive.Flush();
          EXPECT_EQ(file.GetPosition(), at);
        }
      }
      EXPECT_EQ(at, bytes.size());
      BYTE past = 0;
      EXPECT_EQ(ArchiveCause([&] { archive >> past; }), CArchiveException::endOfFile);
      EXPECT_EQ(ArchiveCause([&] { archive.ReadSpan(1); }), CArchiveException::endOfFile);
      archive.Close();
      EXPECT_EQ(file.GetPosition(), bytes.size());
    }
  }
}

// A span across the end of a lent run takes from the file only what it
// lacks, so the file stands right after it and the next read borrows again.
TEST(Archive, ASpanAcrossLentRunsTakesOnlyWhatItLacks) {
  const Bytes bytes = Pattern(40, 1);
  LendingFile file(bytes, {10});
  CArchive archive(&file, CArchive::load, 64);
  WORD first = 0;
  archive >> first;
  EXPECT_EQ(file.GetPosition(), 10u);
  const BYTE* across = archive.ReadSpan(12);
  EXPECT_EQ(Bytes(across, across + 12), Bytes(bytes.begin() + 2, bytes.begin() + 14));
  EXPECT_EQ(file.GetPosition(), 14u);
  EXPECT_EQ(archive.GetRemainingBytes(), 26u);
  const BYTE* next = archive.ReadSpan(3);
  EXPECT_EQ(Bytes(next, next + 3), Bytes(bytes.begin() + 14, bytes.begin() + 17));
  EXPECT_EQ(file.GetPosition(), 24u);
}
