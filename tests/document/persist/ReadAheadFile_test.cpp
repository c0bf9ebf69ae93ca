#include "document/persist/ReadAheadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/mfc/FileException.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::TempDir;

constexpr std::size_t kBlock = KxReadAheadFile::kBlockBytes;
constexpr std::size_t kDirect = KxReadAheadFile::kDirectBytes;
// Larger than the ring of blocks, and not a whole number of blocks.
constexpr std::size_t kLarge = (KxReadAheadFile::kBlockCount + 3) * kBlock + 12345;

std::vector<BYTE> Pattern(std::size_t size) {
  std::vector<BYTE> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<BYTE>((i * 131 + i / 977) & 0xFF);
  return bytes;
}

class ReadAheadFileTest : public ::testing::Test {
 protected:
  // A file of the pattern's first size bytes, opened for reading.
  void Open(std::size_t size) {
    m_bytes = Pattern(size);
    const auto path = m_folder / "body.bin";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size()));
    ASSERT_TRUE(m_file.Open(CString::FromUtf8(path.string()), CFile::modeRead));
  }

  // Reads count bytes and checks they are the file's from position on.
  void ExpectRead(KxReadAheadFile& file, std::size_t count) {
    const ULONGLONG position = file.GetPosition();
    std::vector<BYTE> got(count);
    const UINT read = file.Read(got.data(), static_cast<UINT>(count));
    const std::size_t expected = std::min<std::size_t>(count, m_bytes.size() - position);
    ASSERT_EQ(read, expected) << "at " << position;
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(read),
                           m_bytes.begin() + static_cast<std::ptrdiff_t>(position)))
        << "at " << position;
    EXPECT_EQ(file.GetPosition(), position + read);
  }

  TempDir m_folder;
  CFile m_file;
  std::vector<BYTE> m_bytes;
};

// Reads of every size, across blocks and past the end, small files (read
// directly) and large ones (read ahead), from the start and from a position.
TEST_F(ReadAheadFileTest, HandsOutTheSourcesBytesInOrder) {
  const std::size_t sizes[] = {0, 100, kDirect, kDirect + 1, kLarge};
  const std::size_t steps[] = {1, 7, 4096, kBlock - 3, kBlock, 3 * kBlock + 5};
  for (const std::size_t size : sizes) {
    for (const ULONGLONG start : {ULONGLONG{0}, ULONGLONG{17}}) {
      if (start > size) continue;
      Open(size);
      m_file.Seek(static_cast<LONGLONG>(start), CFile::begin);
      KxReadAheadFile file(m_file);
      EXPECT_EQ(file.GetLength(), size);
      EXPECT_EQ(file.GetPosition(), start);
      for (std::size_t turn = 0; file.GetPosition() < size; ++turn) {
        ExpectRead(file, steps[turn % std::size(steps)]);
        if (HasFailure()) return;
      }
      BYTE past = 0;
      EXPECT_EQ(file.Read(&past, 1), 0u) << size;
      EXPECT_EQ(file.Read(&past, 1), 0u) << size;
      m_file.Close();
    }
  }
}

// Lent runs and copies taken in turn hand out every byte once, in order: a
// lent run is the rest of a block at most, and the end is an empty run. A
// file read directly lends nothing.
TEST_F(ReadAheadFileTest, LendsTheRestOfEachBlockBetweenCopies) {
  Open(kLarge);
  {
    KxReadAheadFile file(m_file);
    const UINT asks[] = {1, 7, UINT(kBlock), 4096, std::numeric_limits<UINT>::max(), UINT(kBlock) - 3};
    for (std::size_t turn = 0; file.GetPosition() < kLarge; ++turn) {
      const ULONGLONG position = file.GetPosition();
      if (turn % 3 == 2) {
        ExpectRead(file, 5000);
        if (HasFailure()) return;
        continue;
      }
      const UINT ask = asks[turn % std::size(asks)];
      const std::optional<std::span<const BYTE>> lent = file.ReadInPlace(ask);
      ASSERT_TRUE(lent) << "at " << position;
      ASSERT_FALSE(lent->empty()) << "at " << position;
      EXPECT_LE(lent->size(), ask);
      // Within one block, and up to its end when asked for more.
      const std::size_t blockLeft = kBlock - position % kBlock;
      EXPECT_EQ(lent->size(), std::min<std::size_t>({ask, blockLeft, kLarge - position})) << "at " << position;
      EXPECT_TRUE(std::equal(lent->begin(), lent->end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(position)))
          << "at " << position;
      EXPECT_EQ(file.GetPosition(), position + lent->size());
    }
    for (int again = 0; again < 2; ++again) {
      const std::optional<std::span<const BYTE>> end = file.ReadInPlace(100);
      ASSERT_TRUE(end);
      EXPECT_TRUE(end->empty());
    }
  }
  m_file.Close();
  Open(kDirect);
  KxReadAheadFile direct(m_file);
  EXPECT_FALSE(direct.ReadInPlace(100));
  ExpectRead(direct, 100);
}

// A reader that steps back over what it read ahead (as an archive's Flush
// does), or jumps, goes on from there; the source stands there too once it
// is handed back.
TEST_F(ReadAheadFileTest, SeeksMoveTheReaderAndTheSource) {
  Open(kLarge);
  {
    KxReadAheadFile file(m_file);
    ExpectRead(file, kBlock + 10);
    EXPECT_EQ(file.Seek(-5, CFile::current), kBlock + 5);
    ExpectRead(file, 2 * kBlock);
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
    ExpectRead(file, 100);
    EXPECT_EQ(file.Seek(-10, CFile::end), kLarge - 10);
    ExpectRead(file, 100);
    EXPECT_EQ(file.Seek(kBlock, CFile::begin), kBlock);
    ExpectRead(file, 3 * kBlock);
    file.Flush();
    EXPECT_EQ(m_file.GetPosition(), 4 * kBlock);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
  }
}

// The blocks read past once the helper has reached the end are given back,
// so that at the last byte only the block it came from is held (the drawing
// read from them is then at its largest); a seek after that reads ahead
// again through new ones.
TEST_F(ReadAheadFileTest, ReadsAgainAfterAWholeReadAndASeekBack) {
  Open(kLarge);
  KxReadAheadFile file(m_file);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    for (std::size_t at = 0; at < kLarge; at += kBlock / 3) ExpectRead(file, kBlock / 3);
    EXPECT_EQ(file.GetPosition(), kLarge);
    EXPECT_LE(file.GetBlocksHeld(), 1u);
    BYTE byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    EXPECT_EQ(file.Seek(0, CFile::begin), 0u);
  }
}

// A source that fails part-way: the reader gets every byte before the failure,
// then the source's own exception, as often as it reads on.
class FailingFile final : public CFile {
 public:
  explicit FailingFile(std::size_t failAt) : m_bytes(Pattern(failAt + kBlock)), m_failAt(failAt) {}
  UINT Read(void* buffer, UINT count) override {
    if (m_at >= m_failAt) AfxThrowFileException(CFileException::hardIO, 5);
    const auto n = static_cast<UINT>(std::min<std::size_t>(count, m_failAt - m_at));
    std::memcpy(buffer, m_bytes.data() + m_at, n);
    m_at += n;
    return n;
  }
  ULONGLONG GetPosition() const override { return m_at; }
  ULONGLONG GetLength() const override { return m_bytes.size(); }
  bool IsOpen() const override { return true; }

 private:
  std::vector<BYTE> m_bytes;
  std::size_t m_at = 0;
  std::size_t m_failAt;
};

// Up to count bytes into out, lent when the file lends and inPlace asks so.
UINT Take(KxReadAheadFile& file, BYTE* out, UINT count, bool inPlace) {
  if (inPlace) {
    if (const std::optional<std::span<const BYTE>> lent = file.ReadInPlace(count)) {
      std::copy(lent->begin(), lent->end(), out);
      return static_cast<UINT>(lent->size());
    }
  }
  return file.Read(out, count);
}

TEST(ReadAheadFile, AFailureReachesTheReaderAfterTheBytesBeforeIt) {
  for (const bool inPlace : {false, true}) {
    for (const std::size_t failAt : {std::size_t{1000}, (KxReadAheadFile::kBlockCount + 2) * kBlock + 99}) {
      FailingFile source(failAt);
      KxReadAheadFile file(source);
      std::vector<BYTE> got(failAt);
      std::size_t done = 0;
      while (done < failAt)
        done += Take(file, got.data() + done, static_cast<UINT>(std::min(kBlock / 3, failAt - done)), inPlace);
      const std::vector<BYTE> all = Pattern(failAt + kBlock);
      EXPECT_TRUE(std::equal(got.begin(), got.end(), all.begin()));
      for (int again = 0; again < 2; ++again) {
        BYTE more = 0;
        try {
          Take(file, &more, 1, inPlace);
          ADD_FAILURE() << "no failure at " << failAt << (inPlace ? " in place" : "");
        } catch (const CFileException& failure) {
          EXPECT_EQ(failure.m_cause, CFileException::hardIO);
          EXPECT_EQ(failure.m_lOsError, 5);
        }
      }
    }
  }
}

// Dropped part-way, the file stops its helper at once.
TEST_F(ReadAheadFileTest, ADroppedFileStopsReading) {
  Open(kLarge);
  for (int round = 0; round < 20; ++round) {
    m_file.SeekToBegin();
    KxReadAheadFile file(m_file);
    ExpectRead(file, static_cast<std::size_t>(round) * 1000 + 1);
  }
}

}  // namespace
