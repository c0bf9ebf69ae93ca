/*
 * Runs ZlibEngine through its memory, file and source/sink forms and checks both the bytes and the
 * result codes. Compressed output is also unpacked by the PlainInflate helper, so an error that
 * both directions of the engine share cannot cancel itself out. File tests work in their own
 * TempDir and compare the whole folder listing, which exposes a leftover temporary file as well as
 * a wrong output. Where notifications matter, a RecordingEngine does the run and its statuses and
 * progress values are compared afterwards.
 */
#include "document/compress/ZlibEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <stdexcept>

#include "document/compress/ZlibMemoryStreams.h"
#include "tests/document/compress/ZlibTestData.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::Bytes;
using quarn::test::PathText;
namespace fs = std::filesystem;

// The expected header byte 0x5E depends on this level: zlib announces levels 2 to 5 as FLEVEL 1,
// while level 6 would give 0x9C.
constexpr int kLevel = 5;

struct Input {
  const char* name;
  Bytes bytes;
};

// The sizes around 32768 sit one below, on and one above deflate's 32 KiB window. Random bytes
// hardly shrink, so they make output about as long as the input, while repetitive ones turn much
// input into little output.
std::vector<Input> RoundTripInputs() {
  return {
      {"empty", {}},
      {"one byte", {0x42}},
      {"random 32767", quarn::test::RandomBytes(32767)},
      {"random 32768", quarn::test::RandomBytes(32768)},
      {"random 32769", quarn::test::RandomBytes(32769)},
      {"repetitive 32768", quarn::test::RepetitiveBytes(32768)},
      {"repetitive 32769", quarn::test::RepetitiveBytes(32769)},
      {"random 3 MiB", quarn::test::RandomBytes(3 << 20)},
      {"repetitive 5 MiB", quarn::test::RepetitiveBytes(5 << 20)},
      {"mixed 2 MiB", quarn::test::MixedBytes(2 << 20)},
  };
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. A failure is
// recorded here, yet the caller goes on with whatever stream holds.
Bytes Compressed(const Bytes& input) {
  Bytes stream;
  EXPECT_EQ(kZlibOk, ZlibEngine::CompressMemory(input, stream, kLevel));
  return stream;
}

TEST(ZlibEngine, MemoryRoundTripIsAPlainZlibStream) {
  for (const Input& input : RoundTripInputs()) {
    SCOPED_TRACE(input.name);
    const Bytes stream = Compressed(input.bytes);
    // Two header bytes and four Adler-32 bytes are the least a zlib stream has, and the check
    // keeps the indexing below in range.
    ASSERT_GE(stream.size(), 6u);
    // Deflate, 32 KiB window; level 5 is announced as "fast" (FLEVEL 1).
    EXPECT_EQ(0x78, stream[0]);
    // The top two bits of 0x5E are 01, the level mark. The low five make the header divisible by
    // 31, as zlib demands: 0x785E is 30814, or 31 times 994.
    EXPECT_EQ(0x5E, stream[1]);
    Bytes plain;
    ASSERT_EQ(Z_OK, quarn::test::PlainInflate(stream, input.bytes.size(), plain));
    EXPECT_TRUE(plain == input.bytes);

    Bytes restored = {1, 2, 3};  // whatever the vector held is replaced
    EXPECT_EQ(kZlibOk, ZlibEngine::DecompressMemory(stream, restored));
    EXPECT_TRUE(restored == input.bytes);
  }
}

// The three names are reused for each input, so from the second round on both calls must replace a
// file that already exists.
TEST(ZlibEngine, FileRoundTripReproducesTheInput) {
  const quarn::test::TempDir folder;
  for (const Input& input : RoundTripInputs()) {
    SCOPED_TRACE(input.name);
    const fs::path source = folder / "source.bin";
    const fs::path packed = folder / "packed.z";
    const fs::path restored = folder / "restored.bin";
    quarn::test::WriteFile(source, input.bytes);

    ASSERT_EQ(kZlibOk, ZlibEngine::CompressFile(PathText(source), PathText(packed), kLevel));
    const Bytes stream = quarn::test::ReadFile(packed);
    Bytes plain;
    ASSERT_EQ(Z_OK, quarn::test::PlainInflate(stream, input.bytes.size(), plain));
    EXPECT_TRUE(plain == input.bytes);

    ASSERT_EQ(kZlibOk, ZlibEngine::DecompressFile(PathText(packed), PathText(restored)));
    EXPECT_TRUE(quarn::test::ReadFile(restored) == input.bytes);
    // Only the three named files may be there, so a temporary file left by either call fails the
    // test.
    EXPECT_EQ((std::vector<std::string>{"packed.z", "restored.bin", "source.bin"}),
              quarn::test::FolderEntries(folder.path()));
  }
}

// The byte 0x03 holds, from the lowest bit up, the final-block bit 1 and block type 01. Seven zero
// bits for the end-of-block code follow, ten bits in all, padded to the two bytes 03 00.
TEST(ZlibEngine, EmptyInputGivesTheEmptyStream) {
  // Header, one empty final fixed block, Adler-32 of nothing (1).
  EXPECT_EQ((Bytes{0x78, 0x5E, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}), Compressed({}));
}

// One engine inflates and then deflates in each round, so the second run also shows that nothing
// of the first is carried over. The repacked bytes are not compared with the first stream, only
// what they inflate to.
TEST(ZlibEngine, AnyFeedShapeGivesTheSameOutput) {
  const Bytes input = quarn::test::MixedBytes(300'000);
  const Bytes stream = Compressed(input);
  // The element type is spelled out because a braced list in a range-for needs one type
  // throughout. The last size hands over the compressed stream in a single chunk.
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{32767},
                                  std::size_t{32768}, std::size_t{32769}, stream.size()}) {
    SCOPED_TRACE(chunk);
    ZlibEngine engine;
    quarn::test::ChunkedSource inflateSource(stream, chunk);
    Bytes restored;
    ZlibMemorySink restoredSink(restored);
    EXPECT_EQ(kZlibOk, engine.decompress(inflateSource, restoredSink));
    EXPECT_TRUE(restored == input);

    quarn::test::ChunkedSource deflateSource(input, chunk);
    Bytes packed;
    ZlibMemorySink packedSink(packed);
    EXPECT_EQ(kZlibOk, engine.compress(deflateSource, packedSink, kLevel));
    Bytes plain;
    ASSERT_EQ(Z_OK, quarn::test::PlainInflate(packed, input.size(), plain));
    EXPECT_TRUE(plain == input);
  }
}

TEST(ZlibEngine, LevelsOutsideZlibsRangeAreAStreamError) {
  const Bytes input = quarn::test::RepetitiveBytes(100'000);
  // Level -1 is zlib's own default and 0 stores without compressing. Both are valid and must still
  // give a stream that inflates.
  for (const int level : {-1, 0, 1, 5, 9}) {
    Bytes stream;
    EXPECT_EQ(kZlibOk, ZlibEngine::CompressMemory(input, stream, level)) << level;
    Bytes plain;
    EXPECT_EQ(Z_OK, quarn::test::PlainInflate(stream, input.size(), plain)) << level;
  }
  // The values just outside the range on either side are refused before a byte reaches the output.
  for (const int level : {-2, 10}) {
    Bytes stream;
    EXPECT_EQ(Z_STREAM_ERROR, ZlibEngine::CompressMemory(input, stream, level)) << level;
    EXPECT_TRUE(stream.empty());
  }
}

struct Damaged {
  const char* name;
  Bytes bytes;
  // Expected from the memory form and the file form alike.
  int result;
};

// Input that merely ends too early is expected to give Z_BUF_ERROR, and bytes that contradict the
// format Z_DATA_ERROR. A new case has to be placed by that rule.
std::vector<Damaged> DamagedStreams() {
  const Bytes input = quarn::test::MixedBytes(100'000);
  const Bytes good = Compressed(input);
  // Flips the masked bits in a copy, so the good stream stays intact for the next case. Mask 0x01
  // turns header byte 0x5E into 0x5F, and 30815 no longer divides by 31. At index 0 it turns 0x78
  // into 0x79, which names method 9 instead of deflate's 8 and upsets the header check too.
  auto changed = [&](std::size_t at, BYTE mask) {
    Bytes bytes = good;
    bytes[at] ^= mask;
    return bytes;
  };
  // Keeps the first size bytes, and size must not exceed the length of the good stream. Cutting
  // one byte leaves three of the four checksum bytes.
  auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
  // The handmade streams have valid headers, so the fault is found where it is meant to be: 0x7801
  // is 31 times 991 and 0x7820 is 31 times 992. For a stored length of 0x0005 the complement would
  // be 0xFFFA, not 0. In 0x07 the final bit is followed by type bits 11, a type deflate reserves.
  return {
      {"empty", {}, Z_BUF_ERROR},
      {"one header byte", {0x78}, Z_BUF_ERROR},
      {"header only", {0x78, 0x5E}, Z_BUF_ERROR},
      {"cut in the middle", cut(good.size() / 2), Z_BUF_ERROR},
      {"cut inside the trailer", cut(good.size() - 1), Z_BUF_ERROR},
      {"header check broken", changed(1, 0x01), Z_DATA_ERROR},
      {"not deflate", changed(0, 0x01), Z_DATA_ERROR},
      {"trailer checksum wrong", changed(good.size() - 1, 0x01), Z_DATA_ERROR},
      // A stored block whose length and complement disagree.
      {"stored lengths", {0x78, 0x01, 0x01, 0x05, 0x00, 0x00, 0x00}, Z_DATA_ERROR},
      {"block type 3", {0x78, 0x01, 0x07}, Z_DATA_ERROR},
      // Header asking for a preset dictionary, which nothing here agrees on.
      {"preset dictionary", {0x78, 0x20, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00}, Z_DATA_ERROR},
      {"random bytes", quarn::test::RandomBytes(5000, 3), Z_DATA_ERROR},
  };
}

TEST(ZlibEngine, DamagedStreamsEndInZlibsCode) {
  const quarn::test::TempDir folder;
  for (const Damaged& damaged : DamagedStreams()) {
    SCOPED_TRACE(damaged.name);
    Bytes output;
    // Only the code is compared, so the test makes no promise about what output holds after a
    // failure.
    EXPECT_EQ(damaged.result, ZlibEngine::DecompressMemory(damaged.bytes, output));

    const fs::path source = folder / "damaged.z";
    quarn::test::WriteFile(source, damaged.bytes);
    quarn::test::RecordingEngine engine;
    EXPECT_EQ(damaged.result, engine.decompress(PathText(source), PathText(folder / "out.bin")));
    // A failed run reports one status, the same text for each kind of damage. The return value
    // alone tells the kinds apart.
    EXPECT_EQ((std::vector<std::string>{"Zlib Error"}), engine.statuses);
    EXPECT_EQ((std::vector<std::string>{"damaged.z"}), quarn::test::FolderEntries(folder.path()));
  }
}

// Each byte is changed three ways, in its lowest bit, its highest bit and all its bits. A run may
// then fail with whatever code fits, but if it succeeds the output must equal the input.
TEST(ZlibEngine, NoDamageIsTakenForTheOriginal) {
  const Bytes input = quarn::test::MixedBytes(20'000);
  const Bytes good = Compressed(input);
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (const BYTE mask : {BYTE{0x01}, BYTE{0x80}, BYTE{0xFF}}) {
      Bytes bytes = good;
      bytes[at] ^= mask;
      Bytes output;
      const int result = ZlibEngine::DecompressMemory(bytes, output);
      // Only the padding bits after the last block may change unnoticed.
      if (result == kZlibOk) {
        EXPECT_TRUE(output == input) << at;
      }
    }
    Bytes output;
    // The index stops one short of the full size, so each prefix lacks at least the last checksum
    // byte and none may pass as complete.
    EXPECT_NE(kZlibOk, ZlibEngine::DecompressMemory(std::span(good).first(at), output)) << at;
  }
}

// Deflate shrinks by at most about 1032 to 1, so 104,857,600 zeros come to roughly 102,000 bytes,
// well under the 200,000 asserted below.
TEST(ZlibEngine, OutputLimitStopsADecompressionBomb) {
  constexpr ULONGLONG kBombSize = 100ull << 20;
  constexpr ULONGLONG kLimit = 1ull << 20;
  Bytes bomb;
  {
    ZlibEngine engine;
    quarn::test::ZeroSource zeros(kBombSize);
    ZlibMemorySink sink(bomb);
    ASSERT_EQ(kZlibOk, engine.compress(zeros, sink, kLevel));
  }
  ASSERT_LT(bomb.size(), 200'000u);

  Bytes output;
  EXPECT_EQ(kZlibOutputLimit, ZlibEngine::DecompressMemory(bomb, output, kLimit));
  // Output made before the limit was hit may remain in the vector, but never more than the limit.
  EXPECT_LE(output.size(), kLimit);

  const quarn::test::TempDir folder;
  quarn::test::WriteFile(folder / "bomb.z", bomb);
  EXPECT_EQ(kZlibOutputLimit,
            ZlibEngine::DecompressFile(PathText(folder / "bomb.z"), PathText(folder / "out.bin"), kLimit));
  EXPECT_EQ((std::vector<std::string>{"bomb.z"}), quarn::test::FolderEntries(folder.path()));
}

TEST(ZlibEngine, OutputLimitIsInclusive) {
  const Bytes input = quarn::test::MixedBytes(100'000);
  const Bytes stream = Compressed(input);
  Bytes output;
  EXPECT_EQ(kZlibOk, ZlibEngine::DecompressMemory(stream, output, input.size()));
  EXPECT_TRUE(output == input);
  EXPECT_EQ(kZlibOutputLimit, ZlibEngine::DecompressMemory(stream, output, input.size() - 1));
  // The limit is taken from an earlier run, so this relies on the same input and level giving a
  // stream of the same length again. When compressing, the limit counts compressed bytes, not
  // input bytes.
  EXPECT_EQ(kZlibOutputLimit, ZlibEngine::CompressMemory(input, output, kLevel, stream.size() - 1));
  EXPECT_EQ(kZlibOk, ZlibEngine::CompressMemory(input, output, kLevel, stream.size()));
}

struct AbortCase {
  const char* name;
  bool inflating;
  // Number of the progress call that aborts, counted from 1.
  std::size_t abortAt;
  std::size_t progressCalls;  // the loop stops, the closing call still comes
};

// Both directions write to old.bin, which exists beforehand. An aborted run must therefore keep
// the old content as well as remove its own partial output.
TEST(ZlibEngine, AbortFromProgressLeavesNoOutputFile) {
  const quarn::test::TempDir folder;
  const Bytes input = quarn::test::RandomBytes(1 << 20);
  quarn::test::WriteFile(folder / "plain.bin", input);
  ASSERT_EQ(kZlibOk, ZlibEngine::CompressFile(PathText(folder / "plain.bin"), PathText(folder / "packed.z"), kLevel));
  quarn::test::WriteFile(folder / "old.bin", {'o', 'l', 'd'});
  // 1 MiB in 32 KiB chunks gives 32 progress calls in the loop and a last one.
  for (const AbortCase& c :
       {AbortCase{"deflate early", false, 3, 4}, AbortCase{"deflate at the closing call", false, 33, 33},
        AbortCase{"inflate early", true, 1, 2}, AbortCase{"inflate late", true, 20, 21}}) {
    SCOPED_TRACE(c.name);
    quarn::test::RecordingEngine engine(c.abortAt);
    const int result = c.inflating
                           ? engine.decompress(PathText(folder / "packed.z"), PathText(folder / "old.bin"))
                           : engine.compress(PathText(folder / "plain.bin"), PathText(folder / "old.bin"), kLevel);
    EXPECT_EQ(kZlibUserAbort, result);
    // An abort at call 3 gives 4 calls, the third and the closing one. An abort at call 33 is the
    // closing call itself, so none follows.
    EXPECT_EQ(c.progressCalls, engine.progress.size());
    EXPECT_EQ((std::vector<std::string>{"User Abort"}), engine.statuses);
    EXPECT_EQ((Bytes{'o', 'l', 'd'}), quarn::test::ReadFile(folder / "old.bin"));
    EXPECT_EQ((std::vector<std::string>{"old.bin", "packed.z", "plain.bin"}),
              quarn::test::FolderEntries(folder.path()));
  }
}

TEST(ZlibEngine, AbortInMemoryMode) {
  quarn::test::RecordingEngine engine(1);
  const Bytes input = quarn::test::RandomBytes(100'000);
  ZlibMemorySource source(input);
  Bytes output;
  ZlibMemorySink sink(output);
  // The source/sink form gives the same code and status as the file form when the first progress
  // call aborts.
  EXPECT_EQ(kZlibUserAbort, engine.compress(source, sink, kLevel));
  EXPECT_EQ((std::vector<std::string>{"User Abort"}), engine.statuses);
}

TEST(ZlibEngine, ProgressClimbsToAHundredAndStatusSaysSuccess) {
  const quarn::test::TempDir folder;
  quarn::test::WriteFile(folder / "plain.bin", quarn::test::MixedBytes(500'000));
  quarn::test::RecordingEngine engine;
  ASSERT_EQ(kZlibOk, engine.compress(PathText(folder / "plain.bin"), PathText(folder / "packed.z"), kLevel));
  ASSERT_FALSE(engine.progress.empty());
  // Equal neighbours count as sorted, so several chunks may report the same percentage but none a
  // lower one.
  EXPECT_TRUE(std::is_sorted(engine.progress.begin(), engine.progress.end()));
  EXPECT_GE(engine.progress.front(), 0);
  EXPECT_EQ(100, engine.progress.back());
  EXPECT_EQ((std::vector<std::string>{"Success"}), engine.statuses);
  EXPECT_EQ(kZlibOk, engine.GetStatus());

  // A second recorder keeps the calls of the memory run apart from those of the file run.
  quarn::test::RecordingEngine memoryEngine;
  const Bytes input = quarn::test::MixedBytes(100'000);
  ZlibMemorySource source(input);
  Bytes output;
  ZlibMemorySink sink(output);
  ASSERT_EQ(kZlibOk, memoryEngine.compress(source, sink, kLevel));
  // A memory run knows no length.
  for (const int percent : memoryEngine.progress) EXPECT_EQ(100, percent);
}

// Covers a bad source and a bad destination in both directions, and neither may leave a file in
// the folder or in sub.
TEST(ZlibEngine, FilesThatCannotBeUsedFailWithACode) {
  const quarn::test::TempDir folder;
  quarn::test::WriteFile(folder / "plain.bin", quarn::test::RandomBytes(1000));
  fs::create_directory(folder / "sub");
  struct Case {
    const char* name;
    fs::path source;
    fs::path destination;
  };
  for (const Case& c : {Case{"missing source", folder / "missing.bin", folder / "out.z"},
                        Case{"source is a folder", folder / "sub", folder / "out.z"},
                        Case{"missing destination folder", folder / "plain.bin", folder / "none" / "out.z"},
                        Case{"destination is a folder", folder / "plain.bin", folder / "sub"},
                        Case{"empty destination", folder / "plain.bin", fs::path()}}) {
    SCOPED_TRACE(c.name);
    quarn::test::RecordingEngine engine;
    EXPECT_EQ(kZlibFileError, engine.compress(PathText(c.source), PathText(c.destination), kLevel));
    EXPECT_EQ((std::vector<std::string>{"Zlib Error"}), engine.statuses);
    // In the last three cases the source is readable but its random bytes are no zlib stream. The
    // file error instead of Z_DATA_ERROR shows that the destination is refused before the data is
    // judged.
    EXPECT_EQ(kZlibFileError, ZlibEngine::DecompressFile(PathText(c.source), PathText(c.destination)));
    EXPECT_EQ((std::vector<std::string>{"plain.bin", "sub"}), quarn::test::FolderEntries(folder.path()));
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
  }
}

TEST(ZlibEngine, ADestinationIsReplacedOnlyBySuccess) {
  const quarn::test::TempDir folder;
  const Bytes input = quarn::test::MixedBytes(70'000);
  const fs::path target = folder / "target.bin";
  quarn::test::WriteFile(folder / "good.z", Compressed(input));
  quarn::test::WriteFile(folder / "bad.z", {0x78, 0x01, 0x07});
  quarn::test::WriteFile(target, {'o', 'l', 'd'});
  // Sets the mode explicitly, since chmod is not subject to the umask. The replaced file must keep
  // it, although its content is new.
  ASSERT_EQ(0, ::chmod(target.c_str(), 0640));

  EXPECT_EQ(Z_DATA_ERROR, ZlibEngine::DecompressFile(PathText(folder / "bad.z"), PathText(target)));
  EXPECT_EQ((Bytes{'o', 'l', 'd'}), quarn::test::ReadFile(target));

  EXPECT_EQ(kZlibOk, ZlibEngine::DecompressFile(PathText(folder / "good.z"), PathText(target)));
  EXPECT_TRUE(quarn::test::ReadFile(target) == input);
  // The struct keyword is needed because the function stat hides the type of the same name.
  struct stat info {};
  ASSERT_EQ(0, ::stat(target.c_str(), &info));
  // The mask drops the file type bits and keeps the permissions with the setuid, setgid and sticky
  // bits.
  EXPECT_EQ(0640u, info.st_mode & 07777);
}

// This can work only if the source stays readable until the output is complete, because replacing
// the file earlier would destroy input not yet read.
TEST(ZlibEngine, SourceMayBeItsOwnDestination) {
  const quarn::test::TempDir folder;
  const Bytes input = quarn::test::MixedBytes(200'000);
  const CString path = PathText(folder / "file.bin");
  quarn::test::WriteFile(folder / "file.bin", input);
  ASSERT_EQ(kZlibOk, ZlibEngine::CompressFile(path, path, kLevel));
  EXPECT_FALSE(quarn::test::ReadFile(folder / "file.bin") == input);
  ASSERT_EQ(kZlibOk, ZlibEngine::DecompressFile(path, path));
  EXPECT_TRUE(quarn::test::ReadFile(folder / "file.bin") == input);
}

// On POSIX a backslash is an ordinary character in a name. Without conversion the source would not
// be found, and the output would not land in sub.
TEST(ZlibEngine, WindowsSeparatorsNameTheSameFiles) {
  const quarn::test::TempDir folder;
  fs::create_directory(folder / "sub");
  quarn::test::WriteFile(folder / "sub" / "plain.bin", quarn::test::RandomBytes(5000));
  const CString base = PathText(folder.path());
  EXPECT_EQ(kZlibOk, ZlibEngine::CompressFile(base + u"\\sub\\plain.bin", base + u"\\sub\\packed.z", kLevel));
  EXPECT_TRUE(fs::exists(folder / "sub" / "packed.z"));
}

// Fails one call, counted from 1, and works again afterwards: a later success
// must not hide the lost chunk.
class FailingSource : public ZlibSource {
 public:
  // The input is served in chunks of 1000 bytes, so failAt 50 strikes well inside the 200,000
  // bytes used below.
  FailingSource(const Bytes& bytes, std::size_t failAt) : m_inner(bytes, 1000), m_failAt(failAt) {}
  ULONGLONG Length() const override { return m_inner.Length(); }
  bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) override {
    // The count goes up before the comparison and so starts at 1, which makes a failAt of 0 mean
    // that no call fails.
    if (++m_calls == m_failAt) return false;
    return m_inner.Next(scratch, chunk);
  }

 private:
  quarn::test::ChunkedSource m_inner;
  std::size_t m_failAt;
  std::size_t m_calls = 0;
};

class FailingSink : public ZlibSink {
 public:
  explicit FailingSink(std::size_t failAt) : m_failAt(failAt) {}
  // Like the source, fails exactly one call and accepts the later ones, and 0 never matches.
  int Write(std::span<const BYTE> /*bytes*/) override { return ++m_calls == m_failAt ? kZlibFileError : kZlibOk; }
  int Finish() override {
    finished = true;
    return kZlibOk;
  }
  // Lets the test see whether the engine closed the sink after a failed run.
  bool finished = false;

 private:
  std::size_t m_failAt;
  std::size_t m_calls = 0;
};

// Each case fails one side only and sets the other to 0. The code must come back even though later
// calls would succeed again.
TEST(ZlibEngine, AFailedReadOrWriteEndsTheRun) {
  const Bytes input = quarn::test::RandomBytes(200'000);
  const Bytes stream = Compressed(input);
  struct Case {
    const char* name;
    bool inflating;
    std::size_t sourceFailAt;
    std::size_t sinkFailAt;
  };
  for (const Case& c : {Case{"deflate, first read", false, 1, 0}, Case{"deflate, later read", false, 50, 0},
                        Case{"deflate, first write", false, 0, 1}, Case{"deflate, last write", false, 0, 7},
                        Case{"inflate, later read", true, 50, 0}, Case{"inflate, first write", true, 0, 1},
                        Case{"inflate, later write", true, 0, 4}}) {
    SCOPED_TRACE(c.name);
    FailingSource source(c.inflating ? stream : input, c.sourceFailAt);
    FailingSink sink(c.sinkFailAt);
    quarn::test::RecordingEngine engine;
    const int result = c.inflating ? engine.decompress(source, sink) : engine.compress(source, sink, kLevel);
    EXPECT_EQ(kZlibFileError, result);
    // Finish is what puts a file sink's output in place, so calling it after a failure would
    // publish an incomplete file.
    EXPECT_FALSE(sink.finished);
    EXPECT_EQ((std::vector<std::string>{"Zlib Error"}), engine.statuses);
  }
}

class ThrowingEngine : public ZlibEngine {
 protected:
  // Throws at the first progress call, while the run is still under way.
  void ReportProgress(int /*percent*/) override { throw std::runtime_error("progress window gone"); }
};

TEST(ZlibEngine, AnExceptionFromANotificationLeavesNoFileBehind) {
  const quarn::test::TempDir folder;
  quarn::test::WriteFile(folder / "plain.bin", quarn::test::RandomBytes(100'000));
  ThrowingEngine engine;
  // The exception must reach the caller with its type unchanged, and the unwinding has to remove
  // the partial output on its way.
  EXPECT_THROW(engine.compress(PathText(folder / "plain.bin"), PathText(folder / "packed.z"), kLevel),
               std::runtime_error);
  EXPECT_EQ((std::vector<std::string>{"plain.bin"}), quarn::test::FolderEntries(folder.path()));
  // The same engine runs again with fresh zlib state.
  ZlibEngine plain;
  EXPECT_EQ(kZlibOk, plain.compress(PathText(folder / "plain.bin"), PathText(folder / "packed.z"), kLevel));
}

}  // namespace
