// The streaming forms of the engine: a reader that inflates as it is asked,
// a writer that deflates as it is given, and the files an archive reads and
// writes through them. They make the engine's streams byte for byte, hold
// the output limit as the output grows, and tell a damaged stream apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "document/compress/CompressedBody.h"
#include "document/compress/ZlibDeflateFile.h"
#include "document/compress/ZlibDeflateWriter.h"
#include "document/compress/ZlibEngine.h"
#include "document/compress/ZlibInflateFile.h"
#include "document/compress/ZlibInflateReader.h"
#include "document/compress/ZlibMemoryStreams.h"
#include "document/compress/ZlibOpenFileStreams.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "tests/document/compress/ZlibTestData.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using quarn::test::Bytes;

// The writers and the reference streams must share this level, or the byte for byte comparisons
// would not hold.
constexpr int kLevel = 5;
// The engine's default limit, which the inputs here do not reach.
constexpr ULONGLONG kNoLimit = ZlibEngine::kDefaultOutputLimit;

// Makes the reference stream that the streaming forms are measured against, and the input for the
// readers.
Bytes EngineDeflate(const Bytes& input) {
  Bytes stream;
  EXPECT_EQ(kZlibOk, ZlibEngine::CompressMemory(input, stream, kLevel));
  return stream;
}

// Everything the reader gives, asked for in pieces of `piece` bytes.
Bytes ReadAll(ZlibInflateReader& reader, std::size_t piece) {
  // Zero bytes means either the end or a failure, so callers look at Status afterwards. The piece
  // must be at least 1, since an empty buffer would end the loop at once.
  Bytes out;
  Bytes buffer(piece);
  for (;;) {
    const std::size_t got = reader.Read(buffer);
    if (got == 0) break;
    out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
  }
  return out;
}

TEST(ZlibStreams, TheWriterMakesTheEnginesStreamHoweverTheInputIsCut) {
  const Bytes input = quarn::test::MixedBytes(3 << 20);
  const Bytes expected = EngineDeflate(input);
  for (const std::size_t piece : {std::size_t{1} << 20, std::size_t{4096}, std::size_t{7}, input.size()}) {
    SCOPED_TRACE(piece);
    Bytes stream;
    ZlibMemorySink sink(stream);
    ZlibDeflateWriter writer(sink, kLevel);
    // Single bytes for the first stretch, then the given pieces.
    std::span<const BYTE> rest(input);
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(kZlibOk, writer.Write(rest.first(1)));
      rest = rest.subspan(1);
    }
    while (!rest.empty()) {
      // The last piece is usually shorter. After the 100 single bytes 3,145,628 remain, which is
      // 767 pieces of 4096 and one of 3996.
      const std::size_t n = std::min(piece, rest.size());
      ASSERT_EQ(kZlibOk, writer.Write(rest.first(n)));
      rest = rest.subspan(n);
    }
    ASSERT_EQ(kZlibOk, writer.Finish());
    // Written counts the compressed bytes handed to the sink, not the input taken.
    EXPECT_EQ(expected.size(), writer.Written());
    EXPECT_TRUE(stream == expected);
  }
  // Nothing written is the empty stream.
  Bytes stream;
  ZlibMemorySink sink(stream);
  ZlibDeflateWriter writer(sink, kLevel);
  // Finish must produce header, empty block and checksum by itself, as no Write came before it.
  ASSERT_EQ(kZlibOk, writer.Finish());
  EXPECT_TRUE(stream == EngineDeflate({}));
}

// Covers an empty stream, one that hardly shrank and one that expands greatly. Status and Finish
// must agree once everything is read.
TEST(ZlibStreams, TheReaderGivesTheInputBackInAnyPieces) {
  for (const Bytes& input : {Bytes{}, quarn::test::RandomBytes(100'000), quarn::test::RepetitiveBytes(2 << 20)}) {
    const Bytes stream = EngineDeflate(input);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{1000}, std::size_t{1} << 20}) {
      SCOPED_TRACE(::testing::Message() << input.size() << " in pieces of " << piece);
      ZlibMemorySource source(stream);
      ZlibInflateReader reader(source, kNoLimit);
      EXPECT_TRUE(ReadAll(reader, piece) == input);
      EXPECT_EQ(kZlibOk, reader.Status());
      EXPECT_TRUE(reader.AtEnd());
      EXPECT_EQ(input.size(), reader.Produced());
      EXPECT_EQ(kZlibOk, reader.Finish());
    }
  }
}

TEST(ZlibStreams, TheReadersLimitIsInclusiveAndHoldsAsTheOutputGrows) {
  const Bytes input = quarn::test::MixedBytes(100'000);
  const Bytes stream = EngineDeflate(input);
  struct Case {
    ULONGLONG limit;
    int status;
  };
  // With the limit equal to the size, the reader must still recognise the end of the stream
  // instead of reporting the limit. One byte less, or none at all, makes it fail.
  for (const Case& c :
       {Case{input.size(), kZlibOk}, Case{input.size() - 1, kZlibOutputLimit}, Case{0, kZlibOutputLimit}}) {
    SCOPED_TRACE(c.limit);
    ZlibMemorySource source(stream);
    ZlibInflateReader reader(source, c.limit);
    const Bytes out = ReadAll(reader, 4096);
    EXPECT_EQ(c.status, reader.Status());
    EXPECT_LE(out.size(), c.limit);
    // Finish repeats the status that reading ended with, so a failure is not lost by asking later.
    EXPECT_EQ(c.status, reader.Finish());
  }
}

// Works on its own copy and leaves the caller's stream alone. The index must lie inside the
// stream, because the transform covers exactly that one byte.
Bytes Flipped(Bytes bytes, std::size_t at, BYTE mask) {
  std::transform(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                 bytes.begin() + static_cast<std::ptrdiff_t>(at), [&](BYTE b) { return static_cast<BYTE>(b ^ mask); });
  return bytes;
}

TEST(ZlibStreams, TheReaderTellsADamagedStream) {
  const Bytes input = quarn::test::MixedBytes(50'000);
  const Bytes good = EngineDeflate(input);
  // Index 10 and the cut of 10 bytes below both need a stream longer than this.
  ASSERT_GT(good.size(), 16u);
  const Bytes badCheck = Flipped(good, good.size() - 1, 0x01);
  const Bytes flipped = Flipped(good, 10, 0xFF);
  struct Case {
    const char* name;
    Bytes stream;
    int status;
  };
  // Cutting 10 bytes takes the four checksum bytes and the last six of the deflate data. The bytes
  // 00 01 fail as a header because 1 is not a multiple of 31.
  for (const Case& c : {Case{"cut short", Bytes(good.begin(), good.end() - 10), Z_BUF_ERROR},
                        Case{"empty", Bytes{}, Z_BUF_ERROR}, Case{"check value", badCheck, Z_DATA_ERROR},
                        Case{"no zlib header", Bytes{0x00, 0x01, 0x02, 0x03}, Z_DATA_ERROR},
                        Case{"preset dictionary", Bytes{0x78, 0x20, 0x00, 0x00, 0x00, 0x01}, Z_DATA_ERROR}}) {
    SCOPED_TRACE(c.name);
    ZlibMemorySource source(c.stream);
    ZlibInflateReader reader(source, kNoLimit);
    // Nothing has been read yet, so Finish has to inflate the stream itself to find the damage.
    // Reads after that give no bytes.
    EXPECT_EQ(c.status, reader.Finish());
    EXPECT_EQ(0u, ReadAll(reader, 100).size());
  }
  ZlibMemorySource source(flipped);
  ZlibInflateReader reader(source, kNoLimit);
  // Byte 10 lies in the deflate data, and which error it causes depends on what the changed bits
  // happen to mean, so any failure counts.
  EXPECT_NE(kZlibOk, reader.Finish());
}

TEST(ZlibStreams, AnArchiveReadsThroughTheInflatingFileAndStepsBack) {
  // Values spread over several of the file's refills.
  CMemFile plain;
  {
    CArchive archive(&plain, CArchive::store);
    for (DWORD i = 0; i < 100'000; ++i) archive << i;
    // Close writes out what the archive still buffers. Without it GetData would miss the last
    // values.
    archive.Close();
  }
  const auto data = plain.GetData();
  const Bytes stream = EngineDeflate(Bytes(data.begin(), data.end()));
  ZlibMemorySource source(stream);
  ZlibInflateReader reader(source, kNoLimit);
  // The file draws on the reader and the reader on the source, so they are declared in that order
  // and destroyed in reverse.
  ZlibInflateFile file(reader, u"body");
  {
    CArchive archive(&file, CArchive::load, 16384);
    for (DWORD i = 0; i < 50'000; ++i) {
      DWORD value = 0;
      archive >> value;
      ASSERT_EQ(i, value);
    }
    // A flush hands the read-ahead back: the file then stands behind value
    // 49999, and a peeked value can be stepped back over.
    archive.Flush();
    // Four bytes for each of 50,000 values gives 200,000, although the archive had read further
    // ahead in blocks.
    EXPECT_EQ(50'000u * 4, file.GetPosition());
    DWORD peeked = 0;
    ASSERT_EQ(4u, file.Read(&peeked, 4));
    EXPECT_EQ(50'000u, peeked);
    // The peek went past the archive, straight to the file. Stepping back four bytes lets the
    // archive read value 50000 again, which works because the flush left its buffer empty.
    file.Seek(-4, CFile::current);
    for (DWORD i = 50'000; i < 100'000; ++i) {
      DWORD value = 0;
      archive >> value;
      ASSERT_EQ(i, value);
    }
    EXPECT_EQ(0u, archive.GetRemainingBytes());  // the length is exact at the end
    DWORD past = 0;
    EXPECT_THROW(archive >> past, CArchiveException);
  }
  // Stepping back reaches only a limited distance: 70 KiB is refused although 400,000 bytes have
  // been read. An absolute seek is refused even to the start, and so is writing.
  EXPECT_THROW(file.Seek(-(70 * 1024), CFile::current), CFileException);
  EXPECT_THROW(file.Seek(0, CFile::begin), CFileException);
  EXPECT_THROW(file.Write("x", 1), CFileException);
}

TEST(ZlibStreams, TheInflatingFileLengthIsWhatTheStreamCanHoldUntilTheEnd) {
  const Bytes input = quarn::test::RandomBytes(300'000);
  Bytes stream = EngineDeflate(input);
  // A source that knows its length bounds the output by deflate's ratio, one
  // that does not by the limit alone; the smaller of the two holds.
  const ULONGLONG byRatio = stream.size() * 1032ull + 64 * 1024;
  struct Case {
    bool knownLength;
    ULONGLONG limit;
    ULONGLONG length;
  };
  // The random input stays near 300,000 bytes when compressed, so the ratio bound is about 310
  // million. That is below the limit of 2^40 and above 2^20, so the ratio decides the second case
  // and the limit the third.
  for (const Case& c : {Case{false, 1 << 20, 1 << 20}, Case{true, 1ull << 40, byRatio}, Case{true, 1 << 20, 1 << 20}}) {
    SCOPED_TRACE(::testing::Message() << c.knownLength << " " << c.limit);
    CMemFile memory(stream.data(), static_cast<UINT>(stream.size()), 0);
    ZlibOpenFileSource fileSource(memory, stream.size());
    ZlibMemorySource memorySource(stream);
    // The cast gives both branches the common base type, without which the conditional would not
    // compile.
    ZlibInflateReader reader(c.knownLength ? static_cast<ZlibSource&>(fileSource) : memorySource, c.limit);
    ZlibInflateFile file(reader, u"body");
    BYTE byte = 0;
    // One byte is read first so that the length is asked for in mid-stream, when only the bound is
    // known.
    ASSERT_EQ(1u, file.Read(&byte, 1));
    EXPECT_EQ(c.length, file.GetLength());
    Bytes rest(input.size());
    // Asks for one byte more than remains. The short count shows that the end was reached, and
    // from then on the length is exact.
    EXPECT_EQ(input.size() - 1, file.Read(rest.data(), static_cast<UINT>(rest.size())));
    EXPECT_EQ(input.size(), file.GetLength());
    // The bytes belong to the vector, so the memory file lets go of them before it is destroyed.
    memory.Detach();
  }
}

// Lent runs and reads taken in turn give every byte once, in order; a run
// never exceeds what was asked, and the end lends nothing.
TEST(ZlibStreams, TheInflatingFileLendsWhatItInflated) {
  const Bytes input = quarn::test::RandomBytes(300'000);
  const Bytes stream = EngineDeflate(input);
  ZlibMemorySource source(stream);
  ZlibInflateReader reader(source, kNoLimit);
  ZlibInflateFile file(reader, u"body");
  Bytes out;
  for (bool lend = true;; lend = !lend) {
    if (lend) {
      const std::optional<std::span<const BYTE>> run = file.ReadInPlace(5000);
      // The optional must hold a run even at the end, where the run is empty.
      ASSERT_TRUE(run);
      ASSERT_LE(run->size(), 5000u);
      // Only a lending turn leaves the loop. A read at the end adds nothing, and the next turn
      // then finds the empty run.
      if (run->empty()) break;
      out.insert(out.end(), run->begin(), run->end());
    } else {
      BYTE piece[777];
      // Read fills the array while the arguments are evaluated, before insert copies from it.
      out.insert(out.end(), piece, piece + file.Read(piece, sizeof piece));
    }
    // Lent bytes move the position just as read ones do.
    ASSERT_EQ(out.size(), file.GetPosition());
  }
  EXPECT_TRUE(out == input);
}

// A stream cut in half must raise by either way of taking bytes, so that a caller cannot mistake
// the break for a normal end.
TEST(ZlibStreams, AFailingStreamRaisesFromTheInflatingFile) {
  const Bytes good = EngineDeflate(quarn::test::RandomBytes(200'000));
  const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  for (const bool lend : {false, true}) {
    SCOPED_TRACE(lend);
    ZlibMemorySource source(cut);
    ZlibInflateReader reader(source, kNoLimit);
    ZlibInflateFile file(reader, u"body");
    Bytes out(200'000);
    const auto lendAll = [&file] {
      while (!file.ReadInPlace(64 * 1024)->empty()) {
      }
    };
    if (lend) {
      EXPECT_THROW(lendAll(), CFileException);
    } else {
      // A sound stream that ends gives a short count, but a broken one must throw instead of
      // returning the bytes it managed to inflate.
      EXPECT_THROW(file.Read(out.data(), static_cast<UINT>(out.size())), CFileException);
    }
    // The exception is a file exception, and zlib's own code stays available from the reader.
    EXPECT_EQ(Z_BUF_ERROR, reader.Status());
  }
}

TEST(ZlibStreams, AnArchiveWritesThroughTheDeflatingFile) {
  const Bytes input = quarn::test::MixedBytes(2 << 20);
  Bytes stream;
  ZlibMemorySink sink(stream);
  ZlibDeflateWriter writer(sink, kLevel);
  ZlibDeflateFile file(writer, u"body");
  {
    CArchive archive(&file, CArchive::store, 1 << 20);
    archive.Write(input.data(), static_cast<UINT>(input.size()));
    archive.Close();
  }
  // The position counts the plain bytes written, not the compressed ones.
  EXPECT_EQ(input.size(), file.GetPosition());
  // Closing the archive does not end the stream. The writer's Finish does, and it has to come
  // before the comparison.
  ASSERT_EQ(kZlibOk, writer.Finish());
  EXPECT_TRUE(stream == EngineDeflate(input));
  BYTE byte = 0;
  EXPECT_THROW(file.Read(&byte, 1), CFileException);
  EXPECT_THROW(file.Seek(-1, CFile::current), CFileException);
}

TEST(ZlibStreams, TheInflateLimitIsTheLargerOf64TimesTheStreamAndTheFloor) {
  constexpr ULONGLONG kMiB = 1ull << 20;
  quarn::test::ScopedEnvironment environment;
  // A value set outside the test would change the floor the first cases expect.
  environment.Unset("QUARN_INFLATE_LIMIT");
  struct Case {
    ULONGLONG compressed;
    ULONGLONG limit;
  };
  // 64 times 4 MiB is exactly the 256 MiB floor, and one byte more adds 64. In the last case the
  // product does not fit in 64 bits, so the result stays at the largest value instead of wrapping
  // to a small limit.
  for (const Case& c : {Case{0, 256 * kMiB}, Case{4 * kMiB, 256 * kMiB}, Case{4 * kMiB + 1, 256 * kMiB + 64},
                        Case{100 * kMiB, 6400 * kMiB}, Case{~0ull / 32, ~0ull}}) {
    EXPECT_EQ(c.limit, KxInflateLimit(c.compressed)) << c.compressed;
  }
  environment.Set("QUARN_INFLATE_LIMIT", "1");
  // The variable now sets the floor to 1 MiB. 64 times 1000 is 64,000 and stays below it, while 64
  // times 1 MiB exceeds it.
  EXPECT_EQ(kMiB, KxInflateLimit(1000));
  EXPECT_EQ(64 * kMiB, KxInflateLimit(kMiB));
}

// A target that takes `room` bytes and then reports a full disk.
class FullDisk : public CMemFile {
 public:
  explicit FullDisk(std::size_t room) : m_room(room) {}
  void Write(const void* buffer, UINT count) override {
    // A write that does not fit is refused whole. Throwing before the subtraction also keeps the
    // unsigned room from wrapping.
    if (count > m_room) AfxThrowFileException(CFileException::diskFull, 28, u"target");
    m_room -= count;
    CMemFile::Write(buffer, count);
  }

 private:
  std::size_t m_room;
};

// The random input hardly shrinks, so 1 MiB overruns the 100,000 bytes of room. The body swallows
// that error and throws an archive exception in its place, yet the caller must receive the
// target's disk-full exception.
TEST(CompressedBody, TheTargetsFailureIsRaisedAsTheTargetRaisedIt) {
  const Bytes input = quarn::test::RandomBytes(1 << 20);
  FullDisk target(100'000);
  try {
    KxWriteCompressed(target, kLevel, [&](CFile& deflating) {
      try {
        deflating.Write(input.data(), static_cast<UINT>(input.size()));
      } catch (const CException&) {
        // The body's own idea of the failure.
        AfxThrowArchiveException(CArchiveException::genericException);
      }
    });
    ADD_FAILURE() << "no exception";
  } catch (const CFileException& failure) {
    EXPECT_EQ(CFileException::diskFull, failure.m_cause);
  }
}

TEST(CompressedBody, TheLengthComesFirstAndTheTargetIsLeftAtItsEnd) {
  const Bytes input = quarn::test::MixedBytes(300'000);
  CMemFile target;
  // Bytes already in the target show that the length goes where writing started, not at the start
  // of the file.
  target.Write("HEAD", 4);
  const KxStreamedWrite written = KxWriteLengthAndCompressed(
      target, kLevel, [&](CFile& deflating) { deflating.Write(input.data(), static_cast<UINT>(input.size())); });
  ASSERT_EQ(kZlibOk, written.result);
  const Bytes stream = EngineDeflate(input);
  EXPECT_EQ(stream.size(), written.written);
  // Four bytes of HEAD, four of length, then the stream. The target must stand at the end although
  // the length field lies before the stream.
  EXPECT_EQ(4 + 4 + stream.size(), target.GetPosition());
  const auto data = target.GetData();
  const Bytes file(data.begin(), data.end());
  // The length is stored lowest byte first: a size of 0x00012345 would give 45 23 01 00.
  const Bytes length = {static_cast<BYTE>(stream.size()), static_cast<BYTE>(stream.size() >> 8),
                        static_cast<BYTE>(stream.size() >> 16), static_cast<BYTE>(stream.size() >> 24)};
  EXPECT_TRUE(Bytes(file.begin() + 4, file.begin() + 8) == length);
  EXPECT_TRUE(Bytes(file.begin() + 8, file.end()) == stream);
}

TEST(CompressedBody, AFailingStreamOutranksTheBodysOutcome) {
  const Bytes input = quarn::test::MixedBytes(200'000);
  const Bytes good = EngineDeflate(input);
  // Takes off the four checksum bytes and 16 bytes of deflate data.
  const Bytes cut(good.begin(), good.end() - 20);
  struct Case {
    const char* name;
    const Bytes* stream;
    std::size_t bodyReads;  // bytes the body takes before it answers
    bool bodyAnswer;
    KxStreamedRead outcome;
  };
  // A body that stops after 100 bytes has not met the cut, so the rest of the stream must be
  // inflated after it returns to tell streamFailed from read. When both go wrong the stream's
  // failure is reported, and bodyFailed is left for a whole stream.
  for (const Case& c : {Case{"whole, body read", &good, input.size(), true, KxStreamedRead::read},
                        Case{"whole, body read in part", &good, 100, true, KxStreamedRead::read},
                        Case{"whole, body refused", &good, 100, false, KxStreamedRead::bodyFailed},
                        Case{"cut, body read in part", &cut, 100, true, KxStreamedRead::streamFailed},
                        Case{"cut, body refused", &cut, 100, false, KxStreamedRead::streamFailed},
                        Case{"cut, body reads past the cut", &cut, input.size(), true, KxStreamedRead::streamFailed}}) {
    SCOPED_TRACE(c.name);
    // A copy for each case, as the memory file needs bytes it could write to and the shared
    // streams are const.
    Bytes file = *c.stream;
    CMemFile memory(file.data(), static_cast<UINT>(file.size()), 0);
    Bytes taken(c.bodyReads);
    const KxStreamedRead outcome = KxReadCompressed(memory, file.size(), [&](CFile& inflated) {
      if (inflated.Read(taken.data(), static_cast<UINT>(taken.size())) != taken.size()) return false;
      EXPECT_TRUE(std::equal(taken.begin(), taken.end(), input.begin()));
      return c.bodyAnswer;
    });
    EXPECT_EQ(c.outcome, outcome);
    memory.Detach();
  }
}

}  // namespace
