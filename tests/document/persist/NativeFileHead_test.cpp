// The head of native files, from hand-built byte images: the form the open
// reads a file in, and the header's fields a host shows.

#include "document/persist/NativeFileHead.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "document/formats/FileFormats.h"
#include "platform/mfc/File.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::HexBytes;

// "QaurnelFormat" in both string forms.
const char* const kWideTag = "FF FEFF 0D 5100 6100 7500 7200 6E00 6500 6C00 4600 6F00 7200 6D00 6100 7400";
// The first byte is the length, 13, followed by one byte per character. The wide form puts a
// marker before the same length and uses two bytes per character.
const char* const kNarrowTag = "0D 51 61 75 72 6E 65 6C 46 6F 72 6D 61 74";

constexpr KxNativeForm kHeader = KxNativeForm::kHeader;
constexpr KxNativeForm kBareNative = KxNativeForm::kBareNative;
constexpr KxNativeForm kBareInternet = KxNativeForm::kBareInternet;

KxNativeFileHead Head(KxNativeForm form, LONG major, LONG minor, ULONG previewBytes, bool compressed) {
  KxNativeFileHead head;
  head.form = form;
  head.major = major;
  head.minor = minor;
  head.previewBytes = previewBytes;
  head.compressed = compressed;
  return head;
}

// The two expectations are separate because a file can have a form without a full header: one that
// ends before its compressed flag still gives kHeader as its form.
struct PeekCase {
  const char* name;
  const char* file;
  std::string hex;
  // What KxPeekNativeFile finds; the form alone is what KxPeekNativeForm finds
  // (none there only when the version and tag cannot be read).
  std::optional<KxNativeFileHead> header;
  std::optional<KxNativeForm> form;
};

class NativeFileHead : public testing::Test {
 protected:
  // Returns the path of a file that is ready to read: the stream is a temporary, so it is flushed
  // and closed at the end of its statement.
  CString Write(const char* name, const std::string& hex) {
    const auto bytes = HexBytes(hex);
    const auto path = temp / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return CString::FromUtf8(path.string());
  }

  quarn::test::TempDir temp;
};

TEST_F(NativeFileHead, TheFormTheVersionThePreviewAndTheCompressedFlag) {
  // A full head is major, minor, tag, preview length, preview bytes and compressed flag, the
  // numbers being 4-byte little-endian. In c.qnb the length 3 skips AA BB CC, and the flag 7
  // counts as compressed because it is not 0. In m.QNB the bytes 78 9C 03 00 read as major
  // 0x00039C78 and 00 00 00 01 as minor 0x01000000. A tag alone does not make a header: 3.5 with
  // the right tag is still bare, while 4.4 with the same tag is not.
  const PeekCase cases[] = {
      {"plain 5.1", "a.qnb", std::string("05000000 01000000 ") + kWideTag + " 00000000 | 00000000 | 1122",
       Head(kHeader, 5, 1, 0, false), kHeader},
      {"compressed 4.6", "b.qnw", std::string("04000000 06000000 ") + kWideTag + " 00000000 | 01000000",
       Head(kHeader, 4, 6, 0, true), kHeader},
      {"4.4 narrow tag, preview skipped", "c.qnb",
       std::string("04000000 04000000 ") + kNarrowTag + " 03000000 AABBCC | 07000000", Head(kHeader, 4, 4, 3, true),
       kHeader},
      {"3.5 is bare", "d.qnb", std::string("03000000 05000000 ") + kNarrowTag + " 00000000",
       Head(kBareNative, 3, 5, 0, false), kBareNative},
      {"another tag is bare", "e.qnb", "05000000 01000000 03 414243 00000000 00000000",
       Head(kBareNative, 5, 1, 0, false), kBareNative},
      {"bare qnw is one zlib stream", "f.qnw", "789C 0300 0000 0001", Head(kBareInternet, 0, 0, 0, true),
       kBareInternet},
      {"a preview longer than the file", "g.qnb", std::string("05000000 01000000 ") + kWideTag + " FFFFFF7F 00000000",
       std::nullopt, kHeader},
      {"no compressed flag", "h.qnb", std::string("05000000 01000000 ") + kWideTag + " 00000000", std::nullopt,
       kHeader},
      {"too short for a version", "i.qnb", "0500", std::nullopt, std::nullopt},
      // The open refuses a file whose tag cannot be read, so there is no form.
      {"a tag length of 2^32 - 2 is no tag", "j.qnb", "05000000 01000000 FF FFFF FEFFFFFF 41", std::nullopt,
       std::nullopt},
      {"any other name without the header is the internet body", "k.qnw",
       std::string("03000000 05000000 ") + kNarrowTag + " 00000000", Head(kBareInternet, 3, 5, 0, true), kBareInternet},
      {"a negative major is no version", "l.qnb", "FFFFFFFF 07000000 00", Head(kBareNative, 0, 0, 0, false),
       kBareNative},
      {"a zlib start in a .qnb is read as a version", "m.QNB", "789C 0300 0000 0001 00",
       Head(kBareNative, 0x0003'9C78, 0x0100'0000, 0, false), kBareNative},
      {"a newer file keeps its version", "n.qnb", std::string("06000000 00000000 ") + kWideTag + " 00000000 | 00000000",
       Head(kHeader, 6, 0, 0, false), kHeader},
  };
  for (const PeekCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The extension is part of the case: the same 3.5 bytes are kBareNative as d.qnb and
    // kBareInternet as k.qnw. It must be one the registry knows, since the lookup's result is used
    // without a check.
    const CString path = Write(c.file, c.hex);
    // The form the roads hand down is the registry's for the name.
    const KxFileForm kind = KxFileFormats::Get().FindForPath(path)->form;
    const auto header = KxPeekNativeFile(path, kind);
    // Stops the test on a mismatch, because the expected header is dereferenced below whenever one
    // was found.
    ASSERT_EQ(c.header.has_value(), header.has_value());
    if (header) {
      // Compared as numbers so that a failure prints a readable value for the enum.
      EXPECT_EQ(static_cast<int>(c.header->form), static_cast<int>(header->form));
      EXPECT_EQ(c.header->major, header->major);
      EXPECT_EQ(c.header->minor, header->minor);
      EXPECT_EQ(c.header->previewBytes, header->previewBytes);
      EXPECT_EQ(c.header->compressed, header->compressed);
    }

    // This peek takes an open file, where the one above takes a path and opens the file itself.
    CFile file(path, CFile::modeRead | CFile::shareDenyNone);
    const auto form = KxPeekNativeForm(file, kind);
    ASSERT_EQ(c.form.has_value(), form.has_value());
    if (form) {
      EXPECT_EQ(static_cast<int>(*c.form), static_cast<int>(form->form));
      // The two peeks must agree on the version. Where the header is incomplete, as in g.qnb and
      // h.qnb, there is nothing to compare with and just the form is checked.
      if (header) {
        EXPECT_EQ(header->major, form->major);
        EXPECT_EQ(header->minor, form->minor);
      }
      // Holds for c.qnb too, whose full header reports 3 preview bytes.
      EXPECT_EQ(0u, form->previewBytes);  // the form alone reads no further than the tag
    }
  }
}

TEST_F(NativeFileHead, AMissingFileIsNoHeader) {
  // A file that cannot be opened gives an empty result, the same answer as a head that is cut
  // short, and no exception reaches the caller.
  EXPECT_FALSE(KxPeekNativeFile(CString::FromUtf8((temp / "missing.qnb").string()), KxFileForm::kPlain).has_value());
}

}  // namespace
