/*
 * Stores a device-independent bitmap in an archive and reads it back, checking the bytes in
 * between. EightBitPicture builds the picture, Store writes it followed by a known value, and Load
 * reads both again. That trailing value shows where a read stopped: it comes back intact only if
 * the reader consumed exactly the block announced by the marker in front, which must hold even
 * when the picture itself is dropped.
 */
#include "document/pictures/PreviewDib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/archive/Archive.h"
#include "document/pictures/GlobalBlock.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"

namespace quarn::test {
namespace {

void PutDword(std::vector<BYTE>& bytes, DWORD value) {
  const auto* p = reinterpret_cast<const BYTE*>(&value);
  bytes.insert(bytes.end(), p, p + 4);
}

// A 100 x 50, 8-bit picture with a full colour table.
std::vector<BYTE> EightBitPicture() {
  // The picture takes 40 header bytes, 256 colours of 4 bytes and 50 rows of 100 pixels: 40 + 1024
  // + 5000 = 6064. A row of 100 bytes is already a multiple of 4, so it needs no padding.
  std::vector<BYTE> dib;
  for (DWORD field : {40u, 100u, 50u}) PutDword(dib, field);
  dib.insert(dib.end(), {1, 0, 8, 0});
  for (DWORD field : {0u, 5000u, 0u, 0u, 0u, 0u}) PutDword(dib, field);
  for (int i = 0; i < 256; ++i) dib.insert(dib.end(), {BYTE(i), BYTE(255 - i), BYTE(i / 2), 0});
  for (int i = 0; i < 5000; ++i) dib.push_back(static_cast<BYTE>(i * 7));
  return dib;
}

std::vector<BYTE> Store(HGLOBAL dib, bool* written = nullptr) {
  CMemFile file;
  {
    // The scope ends the archive before the file's bytes are taken, and Close flushes what the
    // archive still buffers; without that the copy could miss the tail.
    CKxArchive archive(&file, CArchive::store);
    const bool wrote = WritePreviewDib(dib, archive);
    if (written) *written = wrote;
    archive << DWORD{0xC0FFEE};  // what follows the block
    archive.Close();
  }
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// The block's picture and the value after it.
std::pair<KxGlobalBlock, DWORD> Load(std::vector<BYTE> bytes, DWORD* blockBytes = nullptr) {
  // The file works on the vector's own buffer, so bytes must outlive both the file and the
  // archive.
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CKxArchive archive(&file, CArchive::load);
  DWORD n = 0;
  KxGlobalBlock dib(ReadPreviewDib(archive, n));
  if (blockBytes) *blockBytes = n;
  DWORD after = 0;
  archive >> after;
  return {std::move(dib), after};
}

// Fields behind the marker lie at offsets such as 6 and 10, which are not multiples of 4, so the
// value is copied out instead of being read through a cast pointer.
DWORD DwordAt(const std::vector<BYTE>& bytes, size_t at) {
  DWORD value;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

TEST(PreviewDib, NoPictureIsFourZeroBytes) {
  bool written = true;
  const std::vector<BYTE> bytes = Store(nullptr, &written);
  EXPECT_FALSE(written);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), (std::vector<BYTE>{0, 0, 0, 0}));
  auto [dib, after] = Load(bytes);
  EXPECT_FALSE(dib);
  EXPECT_EQ(after, 0xC0FFEEu);
}

TEST(PreviewDib, APictureRoundTripsWithTheBitmapFileSizes) {
  const std::vector<BYTE> picture = EightBitPicture();
  const KxGlobalBlock source = KxGlobalBlock::CopyOf(picture);
  bool written = false;
  const std::vector<BYTE> bytes = Store(source.Get(), &written);
  EXPECT_TRUE(written);
  ASSERT_EQ(bytes.size(), 4 + 6078 + 4u);
  EXPECT_EQ(DwordAt(bytes, 0), 6078u);  // the marker is bfSize: 54 + 1024 + 5000
  EXPECT_EQ(bytes[4], 'B');
  EXPECT_EQ(bytes[5], 'M');
  EXPECT_EQ(DwordAt(bytes, 6), 6078u);
  EXPECT_EQ(DwordAt(bytes, 10), 0u);
  // The pixel offset counts from the 'B', not from the marker.
  EXPECT_EQ(DwordAt(bytes, 14), 54u + 1024);
  EXPECT_TRUE(std::equal(picture.begin(), picture.end(), bytes.begin() + 18));

  DWORD blockBytes = 0;
  auto [dib, after] = Load(bytes, &blockBytes);
  ASSERT_TRUE(dib);
  EXPECT_EQ(blockBytes, 6078u);
  EXPECT_EQ(after, 0xC0FFEEu);
  const KxGlobalBytes read(dib.Get());
  EXPECT_TRUE(std::equal(read.Bytes().begin(), read.Bytes().end(), picture.begin(), picture.end()));
}

TEST(PreviewDib, ADamagedPictureIsDroppedAndReadingGoesOn) {
  const KxGlobalBlock source = KxGlobalBlock::CopyOf(EightBitPicture());
  const std::vector<BYTE> good = Store(source.Get());
  // Overwrites one DWORD in a fresh copy, so each case differs from the good stream in one place.
  // Offsets count from the marker: the bitmap header starts at 4 + 14 = 18, its height is 8 bytes
  // further on and its colour count 32.
  const auto damaged = [&](size_t at, DWORD value) {
    std::vector<BYTE> bytes = good;
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
  };
  for (const auto& bytes : {damaged(6, 6000),         // bfSize disagrees with the marker
                            damaged(6, 5),            // bfSize below the file header
                            damaged(18, 64),          // a header of no known size
                            damaged(18 + 8, 51),      // more rows than the pixels hold
                            damaged(18 + 32, 4000)})  // more colours than the block holds
  {
    DWORD blockBytes = 0;
    auto [dib, after] = Load(bytes, &blockBytes);
    EXPECT_FALSE(dib);
    EXPECT_EQ(blockBytes, 6078u);
    EXPECT_EQ(after, 0xC0FFEEu);
  }
  // Bytes past the pixels, counted in both sizes.
  std::vector<BYTE> longer = good;
  // The four bytes go in before the trailing value, so the block grows to 6082 and its two sizes
  // agree. It is still refused, because the pixels end 4 bytes before the block does.
  longer.insert(longer.end() - 4, {1, 2, 3, 4});
  const DWORD grown = 6078 + 4;
  std::memcpy(longer.data(), &grown, 4);
  std::memcpy(longer.data() + 6, &grown, 4);
  DWORD blockBytes = 0;
  auto [dib, after] = Load(longer, &blockBytes);
  EXPECT_FALSE(dib);
  EXPECT_EQ(blockBytes, grown);
  EXPECT_EQ(after, 0xC0FFEEu);
  // A marker past what the archive holds is refused before anything is allocated.
  EXPECT_THROW(Load(damaged(0, 0x7FFFFFFF)), CArchiveException);
}

// The exception's cause names what the archive can do, not what was tried: reading from a storing
// archive gives writeOnly, writing to a loading one gives readOnly.
TEST(PreviewDib, TheArchiveMustGoTheRightWay) {
  CMemFile file;
  CKxArchive storing(&file, CArchive::store);
  try {
    ReadPreviewDib(storing);
    ADD_FAILURE() << "read from a storing archive";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
  }
  storing.Close();
  std::vector<BYTE> bytes{0, 0, 0, 0};
  CMemFile in(bytes.data(), 4);
  CKxArchive loading(&in, CArchive::load);
  try {
    WritePreviewDib(nullptr, loading);
    ADD_FAILURE() << "written to a loading archive";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
  }
}

}  // namespace
}  // namespace quarn::test
