// The head of native files, from hand-built byte images.

#include "tools/quarn/FileHeaderPeek.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::HexBytes;

// "QaurnelFormat" in both string forms.
const char* const kWideTag = "FF FEFF 0D 5100 6100 7500 7200 6E00 6500 6C00 4600 6F00 7200 6D00 6100 7400";
const char* const kNarrowTag = "0D 51 61 75 72 6E 65 6C 46 6F 72 6D 61 74";

struct PeekCase {
  const char* name;
  const char* file;
  std::string hex;
  // Empty when the peek must give no header at all, as opposed to a header whose headerForm is
  // false.
  std::optional<KxFileHeader> header;
};

// The rows differ in where reading must stop. With a known tag from 4.0 on, the preview length,
// the preview and the flag follow: 03000000 AABBCC 07000000 gives previewBytes 3 and compressed
// true, since the flag need not be exactly 1. A bare row keeps only its version, so 3.5 has
// headerForm false although it carries the narrow tag. The length FFFFFF7F is 2147483647 in
// little-endian order, far past the end of the file, and gives no header.
TEST(FileHeaderPeek, ReadsTheVersionFormPreviewAndCompressedFlag) {
  const PeekCase cases[] = {
      {"plain 5.1", "a.qnb", std::string("05000000 01000000 ") + kWideTag + " 00000000 | 00000000 | 1122",
       KxFileHeader{5, 1, true, 0, false}},
      {"compressed 4.6", "b.qnw", std::string("04000000 06000000 ") + kWideTag + " 00000000 | 01000000",
       KxFileHeader{4, 6, true, 0, true}},
      {"4.4 narrow tag, preview skipped", "c.qnb",
       std::string("04000000 04000000 ") + kNarrowTag + " 03000000 AABBCC | 07000000",
       KxFileHeader{4, 4, true, 3, true}},
      {"3.5 is bare", "d.qnb", std::string("03000000 05000000 ") + kNarrowTag + " 00000000",
       KxFileHeader{3, 5, false, 0, false}},
      {"another tag is bare", "e.qnb", "05000000 01000000 03 414243 00000000 00000000",
       KxFileHeader{5, 1, false, 0, false}},
      {"bare qnw is one zlib stream", "f.qnw", "789C 0300 0000 0001", KxFileHeader{0, 0, false, 0, true}},
      {"a preview longer than the file", "g.qnb",
       std::string("05000000 01000000 ") + kWideTag + " FFFFFF7F 00000000", std::nullopt},
      {"no compressed flag", "h.qnb", std::string("05000000 01000000 ") + kWideTag + " 00000000", std::nullopt},
      {"too short for a version", "i.qnb", "0500", std::nullopt},
      {"a tag length of 2^32 - 2 is no tag", "j.qnb", "05000000 01000000 FF FFFF FEFFFFFF 41",
       KxFileHeader{5, 1, false, 0, false}},
  };
  quarn::test::TempDir temp;
  for (const PeekCase& c : cases) {
    const auto bytes = HexBytes(c.hex);
    const auto path = temp / c.file;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the peek opens the file. Binary mode keeps bytes such as 0A from being translated on some
    // platforms.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const auto header = KxPeekFileHeader(path);
    // Once both sides agree on having a header, the one test below covers c.header too, and both
    // can be dereferenced.
    ASSERT_EQ(c.header.has_value(), header.has_value()) << c.name;
    if (!header) continue;
    EXPECT_EQ(c.header->major, header->major) << c.name;
    EXPECT_EQ(c.header->minor, header->minor) << c.name;
    EXPECT_EQ(c.header->headerForm, header->headerForm) << c.name;
    EXPECT_EQ(c.header->previewBytes, header->previewBytes) << c.name;
    EXPECT_EQ(c.header->compressed, header->compressed) << c.name;
  }
}

TEST(FileHeaderPeek, AMissingFileIsNoHeader) {
  quarn::test::TempDir temp;
  EXPECT_FALSE(KxPeekFileHeader(temp / "missing.qnb").has_value());
}

}  // namespace
