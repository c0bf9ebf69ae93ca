/*
 * Checks CMemFile, a CFile whose content lies in memory, with storage of three kinds: its own
 * growing block, a fixed block of the caller, and a caller's block it may outgrow. The tests write
 * and seek through the CFile calls, then compare the bytes seen through GetData or in the caller's
 * array. They also pin down what a refused call leaves behind: the position and the content stay
 * as they were.
 */
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Built from pointer and size, so zero bytes inside the content are kept.
std::string Text(const CMemFile& file) {
  const auto data = file.GetData();
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// Gives the cause of a thrown CFileException, or none if nothing was thrown. Other types, such as
// CMemoryException, pass through.
template <typename F>
int SeekCause(F&& action) {
  try {
    action();
  } catch (const CFileException& e) {
    return e.m_cause;
  }
  return CFileException::none;
}

TEST(MemFile, GrowsAcrossManySteps) {
  // Writes of 7 bytes do not line up with the growth step of 16, so some of them straddle a step.
  // 428 full writes make 2996 bytes, and the last one brings the remaining 4.
  CMemFile file(16);
  std::vector<BYTE> written(3000);
  std::iota(written.begin(), written.end(), BYTE{0});
  for (std::size_t at = 0; at < written.size(); at += 7) {
    file.Write(written.data() + at, static_cast<UINT>(std::min<std::size_t>(7, written.size() - at)));
  }
  EXPECT_EQ(file.GetLength(), 3000u);
  EXPECT_EQ(file.GetPosition(), 3000u);

  file.SeekToBegin();
  std::vector<BYTE> read(4000);
  EXPECT_EQ(file.Read(read.data(), 4000), 3000u);  // past the end: fewer bytes
  read.resize(3000);
  EXPECT_EQ(read, written);
  EXPECT_EQ(file.Read(read.data(), 1), 0u);
}

TEST(MemFile, SeekPastTheEndThenWriteLeavesZeros) {
  CMemFile file;
  file.Write("ab", 2);
  EXPECT_EQ(file.Seek(3, CFile::current), 5u);
  EXPECT_EQ(file.GetLength(), 2u);  // a seek alone does not extend
  file.Write("z", 1);
  // The length 6 is given because the literal contains zeros, at which a plain conversion would
  // stop.
  EXPECT_EQ(Text(file), std::string("ab\0\0\0z", 6));
}

TEST(MemFile, SeekBeforeTheStartIsBadSeek) {
  CMemFile file;
  file.Write("abc", 3);
  // The length is 3, so -4 from the end means -1. After both refused seeks the position must still
  // be 3.
  EXPECT_EQ(SeekCause([&] { file.Seek(-4, CFile::end); }), CFileException::badSeek);
  EXPECT_EQ(SeekCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
  EXPECT_EQ(file.GetPosition(), 3u);
  EXPECT_EQ(file.Seek(-3, CFile::end), 0u);
}

// Bytes cut off by SetLength must not come back when the file grows again.
TEST(MemFile, SetLengthShrinksClampsAndRegrowsWithZeros) {
  CMemFile file;
  file.Write("abcdef", 6);
  file.SetLength(2);
  // The position stood at 6, beyond the new end, and is pulled back to 2.
  EXPECT_EQ(file.GetPosition(), 2u);
  file.SetLength(5);
  EXPECT_EQ(Text(file), std::string("ab\0\0\0", 5));

  file.SetLength(1);
  // Grows by the other way, a write past the end: bytes 1 to 3 must be zeros, not the old content.
  file.Seek(4, CFile::begin);
  file.Write("x", 1);
  EXPECT_EQ(Text(file), std::string("a\0\0\0x", 5));
}

TEST(MemFile, FixedBlockRefusesToGrowAndStaysInside) {
  std::array<BYTE, 12> memory;
  memory.fill(0xEE);
  // The file is told of 8 of the 12 bytes; the other 4 keep 0xEE and reveal a write past the
  // block.
  CMemFile file(memory.data(), 8);
  EXPECT_EQ(file.GetLength(), 8u);  // a fixed block is all content

  file.Write("12345678", 8);
  EXPECT_THROW(file.Write("9", 1), CMemoryException);
  file.Seek(6, CFile::begin);
  // Position 6 plus 4 bytes needs 10 of 8. Two bytes would fit, but the write is refused whole.
  EXPECT_THROW(file.Write("abcd", 4), CMemoryException);  // nothing of it is written
  EXPECT_THROW(file.SetLength(9), CMemoryException);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(memory.data()), 8), "12345678");
  for (std::size_t i = 8; i < memory.size(); ++i) EXPECT_EQ(memory[i], 0xEE) << i;

  file.SeekToBegin();
  char head[3];
  EXPECT_EQ(file.Read(head, 3), 3u);
  EXPECT_EQ(std::string(head, 3), "123");

  EXPECT_EQ(file.Detach(), memory.data());
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, LentGrowableBlockStartsEmptyAndMovesOutWhenFull) {
  std::array<BYTE, 4> memory{};
  // The third argument, the growth step, makes the difference: with it the block is spare room and
  // the length starts at 0, without it the block counts as content.
  CMemFile file(memory.data(), 4, 8);
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("abc", 3);
  EXPECT_EQ(memory[0], 'a');  // still written in place
  // 3 + 4 = 7 bytes exceed the block of 4, so the content moves to storage of the file's own.
  file.Write("defg", 4);
  EXPECT_EQ(Text(file), "abcdefg");
  EXPECT_EQ(memory[3], 0);            // the caller's block is not run over
  EXPECT_EQ(file.Detach(), nullptr);  // the content was in the file's own storage
}

TEST(MemFile, AttachRefusesANullBlockWithASize) {
  CMemFile file;
  EXPECT_THROW(file.Attach(nullptr, 10), CInvalidArgException);
}

TEST(MemFile, CannotOpenANameAndIsUnusableAfterClose) {
  CMemFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(u"x.bin", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::genericException);

  file.Write("abc", 3);
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  char c;
  // Close drops the block, so even a read fails with invalidFile until Attach supplies a new one.
  EXPECT_EQ(SeekCause([&] { file.Read(&c, 1); }), CFileException::invalidFile);
  file.Attach(nullptr, 0, 64);  // a new block makes it usable again
  file.Write("z", 1);
  EXPECT_EQ(Text(file), "z");
}

}  // namespace
