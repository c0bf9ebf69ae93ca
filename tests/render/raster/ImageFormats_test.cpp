// The image module itself through the component's seam: pictures of every
// depth written and read back in each format, the key colours and qualities
// that travel with them, damaged and cut files refused, and the module's
// absence, or a missing entry, answered as a failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE
#include <png.h>
#include <zlib.h>

#include "platform/com/Picture.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/dib/DibConvert.h"
#include "platform/gdi/dib/DibPixels.h"
#include "platform/mfc/GlobalStream.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/InstalledModule.h"
#include "render/raster/BitmapFile.h"
#include "render/raster/DibView.h"
#include "render/raster/ImageModule.h"
#include "render/raster/PictureLoad.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// Passed in before a read, so a format that carries no quality is expected to leave it as it was;
// the PNG, TIFF, GIF and TGA cases check for exactly this number afterwards.
constexpr DWORD kDefaultQuality = 75;
// An RGB() value leaves the top byte zero, so this marker cannot collide with a real colour. Read
// as a signed LONG it is -1, which is how the raster helpers at the end of the tests spell it.
constexpr DWORD kKxNoKeyColour = 0xFFFFFFFF;

// The copy goes through memcpy because the offset need not be aligned. There is no bounds check:
// the caller must make sure that at + 4 lies within the bytes.
void PutDword(Bytes& bytes, std::size_t at, DWORD value) { std::memcpy(bytes.data() + at, &value, sizeof value); }
DWORD GetDword(const Bytes& bytes, std::size_t at) {
  DWORD value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A bottom-up packed DIB in the form the module makes: 40-byte header with
// the image size, a full colour table of distinct colours, pixels of a
// pattern that uses every index and many colours.
Bytes MakeDib(LONG width, LONG height, WORD bits, const std::vector<RGBQUAD>& table = {}) {
  // The optional is dereferenced unchecked, so a size or depth that the layout code refuses must
  // not be passed in here.
  KxDibLayout layout = *KxMakeDibLayout(width, height, false, bits);
  const std::size_t entries = layout.colours.size();
  // A given table replaces the leading entries and the formula fills the rest. RGBQUAD starts with
  // blue, so entry 3 is blue 111, green 222, red 18. Since 37 is odd, i * 37 differs modulo 256
  // for 256 entries, which alone keeps the colours distinct.
  for (std::size_t i = 0; i < entries; ++i)
    layout.colours[i] = i < table.size() ? table[i] : RGBQUAD{BYTE(i * 37), BYTE(255 - i * 11), BYTE(i * 5 + 3), 0};
  // Filling with zeros matters for the padding at the row ends: whole DIBs are compared byte for
  // byte later, and padding is part of that comparison.
  Bytes dib(40 + entries * 4 + layout.imageBytes, 0);
  // Zero colours used stands for a full table, 256 entries at 8 bits, and zero important colours
  // means that no see-through entry is named. The key colour test relies on that last field.
  BITMAPINFOHEADER header{40, width, height, 1, bits, BI_RGB, static_cast<DWORD>(layout.imageBytes), 0, 0, 0, 0};
  std::memcpy(dib.data(), &header, sizeof header);
  if (entries) std::memcpy(dib.data() + 40, layout.colours.data(), entries * 4);
  KxDibPixels pixels(layout, dib.data() + 40 + entries * 4);
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x) {
      if (bits <= 8) {
        // The remainder keeps the index inside the table: at 8 bits, x = 36 and y = 12 give 288,
        // which becomes entry 32.
        pixels.SetRaw(x, y, static_cast<DWORD>(x * 7 + y * 3) % entries);
      } else if (!table.empty()) {
        // With a table given, a true-colour picture draws its pixels from that table alone. A
        // reduction to the same table then has an exact match for each pixel, so the colours can
        // be compared without a tolerance.
        const RGBQUAD& c = table[static_cast<std::size_t>(x * 5 + y * 11) % table.size()];
        pixels.SetColour(x, y, RGB(c.rgbRed, c.rgbGreen, c.rgbBlue));
      } else {
        // The casts wrap instead of clamping: x = 7, y = 0 gives 259, stored as red 3.
        // Neighbouring pixels therefore differ sharply, which suits lossless formats but not JPEG.
        pixels.SetColour(x, y, RGB(BYTE(x * 37 + y), BYTE(y * 53), BYTE((x + y) * 11)));
      }
    }
  return dib;
}

// Offset 14 is the bit count's place in a BITMAPINFOHEADER, after the size, width and height of
// four bytes and the planes of two.
WORD BitCountOf(const Bytes& dib) {
  WORD bits;
  std::memcpy(&bits, dib.data() + 14, sizeof bits);
  return bits;
}

// Every pixel's colour, top row first.
std::vector<COLORREF> ColoursOf(const Bytes& dib) {
  // The size goes in with the header so that the layout can be checked against the bytes present.
  // A DIB that has no layout records a test failure and yields no colours, instead of being read
  // past its end.
  const auto layout = KxDibLayoutOf(reinterpret_cast<const BITMAPINFO*>(dib.data()), dib.size());
  EXPECT_TRUE(layout.has_value());
  if (!layout) return {};
  // The accessor takes a writable pointer; the cast is sound because only Colour, Height and Width
  // are called on it here.
  const KxDibPixels pixels(*layout, const_cast<BYTE*>(dib.data() + layout->headerBytes));
  std::vector<COLORREF> colours;
  for (LONG y = 0; y < pixels.Height(); ++y)
    for (LONG x = 0; x < pixels.Width(); ++x) colours.push_back(pixels.Colour(x, y));
  return colours;
}

// Ownership passes to the caller, who frees the block or hands it to something that does, as
// LoadPicture does with its stream. Empty input skips the copy, since a block of no bytes has
// nothing to copy into.
HGLOBAL ToGlobal(const Bytes& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

// Consumes the block: the handle is dead once this returns. The copy is as long as GlobalSize
// reports, so the tests that compare whole DIBs also depend on that size being exact.
Bytes TakeGlobal(HGLOBAL block) {
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  Bytes copy(bytes, bytes + GlobalSize(block));
  GlobalUnlock(block);
  GlobalFree(block);
  return copy;
}

// A file that cannot be opened comes back as empty bytes, with no error of its own.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before a test reads it. An existing file of that name is replaced.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The defaults are the values handed to the module before a read, so a field it leaves alone shows
// up as the default and not as a random number.
struct ReadBack {
  Bytes dib;
  DWORD quality = kDefaultQuality;
  DWORD key = kKxNoKeyColour;
};

class ImageFormats : public ::testing::Test {
 protected:
  // The module is looked up through this variable at the time of a call, not once per process:
  // tests change it halfway and expect the next call to follow. A test that needs another module
  // sets it again after this constructor has run.
  ImageFormats() { environment.Set("QUARN_INSTALL_DIR", QUARN_IMAGE_MODULE_DIR); }

  // Going through UTF-16 keeps names outside ASCII whole on their way into the CString.
  CString PathOf(const std::string& name) const { return CString((dir.path() / name).u16string().c_str()); }

  bool Save(const Bytes& dib, const std::string& name, DWORD quality = kDefaultQuality,
            DWORD key = kKxNoKeyColour) const {
    // Saving does not take over the block, so it is freed here whether or not the save succeeded.
    HGLOBAL block = ToGlobal(dib);
    const bool saved = KxImageModuleSave(block, PathOf(name), quality, key);
    GlobalFree(block);
    return saved;
  }

  // Quality and key are passed by reference and may be overwritten. A null block becomes an empty
  // optional; otherwise TakeGlobal copies the picture and frees the block.
  std::optional<ReadBack> Read(const std::string& name) const {
    ReadBack back;
    HGLOBAL block = KxImageModuleRead(PathOf(name), back.quality, back.key);
    if (!block) return std::nullopt;
    back.dib = TakeGlobal(block);
    return back;
  }

  // An empty result covers a failed save as well as a failed read. Tests that must tell the two
  // apart call Save and Read themselves.
  std::optional<ReadBack> RoundTrip(const Bytes& dib, const std::string& name, DWORD quality = kDefaultQuality,
                                    DWORD key = kKxNoKeyColour) const {
    if (!Save(dib, name, quality, key)) return std::nullopt;
    return Read(name);
  }

  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
};

// Whether the install folder's module loads, and which entries it answers.
struct Entries {
  bool loaded, read, save;
  friend bool operator==(const Entries&, const Entries&) = default;
};
// Entries are asked for even when the module did not load; the absent-module test expects such a
// module to answer null for both names.
Entries EntriesOfTheInstalledModule() {
  const KxInstalledModule module = KxInstalledModule::Load(kKxImageModuleLibrary);
  return {static_cast<bool>(module), module.FindEntry("ReadXImageFromFile") != nullptr,
          module.FindEntry("SaveDIBToFile") != nullptr};
}

TEST_F(ImageFormats, IsFoundInTheInstallFolderWithBothEntries) {
  EXPECT_EQ((Entries{true, true, true}), EntriesOfTheInstalledModule());
}

TEST_F(ImageFormats, AbsentModuleAnswersEveryCallAsAFailure) {
  const Bytes dib = MakeDib(4, 4, 24);
  // This save proves that the picture is good and leaves a file to read, so the failures below can
  // come from nothing but the changed folder.
  ASSERT_TRUE(Save(dib, "there.png"));
  // The first folder exists but holds pictures and no module; the second is a relative path.
  // Neither may yield a module.
  for (const std::string& folder : {dir.path().string(), std::string("build/release/lib")}) {
    environment.Set("QUARN_INSTALL_DIR", folder);
    EXPECT_EQ((Entries{false, false, false}), EntriesOfTheInstalledModule()) << folder;
    DWORD quality = kDefaultQuality, key = kKxNoKeyColour;
    EXPECT_EQ(nullptr, KxImageModuleRead(PathOf("there.png"), quality, key));
    // A failed read must leave the caller's quality and key untouched, not reset them.
    EXPECT_EQ(kDefaultQuality, quality);
    EXPECT_EQ(kKxNoKeyColour, key);
    EXPECT_FALSE(Save(dib, "absent.png"));
    EXPECT_FALSE(fs::exists(dir.path() / "absent.png"));
  }
}

struct DepthCase {
  const char* extension;
  WORD bits;
  WORD readBits;  // the depth it comes back at; the same depth comes back byte for byte
};

TEST_F(ImageFormats, EveryFormatReadsBackWhatItWasGivenAtTheDepthsItKeeps) {
  // Depths a format does not keep are widened, never narrowed: PNG and TIFF turn 16 and 32 bits
  // into 24, and TGA turns 1 and 4 into 8.
  const DepthCase cases[] = {
      {".png", 1, 1},   {".png", 4, 4}, {".png", 8, 8}, {".png", 24, 24}, {".png", 16, 24}, {".png", 32, 24},
      {".tif", 1, 1},   {".tif", 4, 4}, {".tif", 8, 8}, {".tif", 24, 24}, {".tif", 16, 24}, {".tif", 32, 24},
      {".gif", 1, 1},   {".gif", 4, 4}, {".gif", 8, 8}, {".tga", 8, 8},   {".tga", 16, 16}, {".tga", 24, 24},
      {".tga", 32, 32}, {".tga", 1, 8}, {".tga", 4, 8},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(std::string(c.extension) + " at " + std::to_string(c.bits) + " bits");
    // Odd sizes make every row end in padding.
    const Bytes dib = MakeDib(37, 13, c.bits);
    const std::string name = "picture" + std::to_string(c.bits) + c.extension;
    const auto back = RoundTrip(dib, name);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(c.readBits, BitCountOf(back->dib));
    // At an equal depth the header, table and padding must match too. After widening only colours
    // can be compared, and ColoursOf reads a 16-bit source through its five-bit fields, so the
    // expected colours are already rounded.
    if (c.readBits == c.bits)
      EXPECT_EQ(dib, back->dib);
    else
      EXPECT_EQ(ColoursOf(dib), ColoursOf(back->dib));
    EXPECT_EQ(kDefaultQuality, back->quality);
    EXPECT_EQ(kKxNoKeyColour, back->key);
  }
}

TEST_F(ImageFormats, GifTakesTrueColourInThePlatformsTable) {
  const std::vector<RGBQUAD> table = KxDefaultColourTable(8);
  // Pixels are drawn from the very table the GIF is expected to use, so going from 24 to 8 bits
  // must lose nothing.
  const Bytes dib = MakeDib(21, 9, 24, table);
  const auto back = RoundTrip(dib, "colours.gif");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(8, BitCountOf(back->dib));
  EXPECT_EQ(ColoursOf(dib), ColoursOf(back->dib));
}

TEST_F(ImageFormats, CompressedAndBitFieldPicturesAreDecodedBeforeTheyAreWritten) {
  // 4 x 2 at 8 bits in RLE8: the bottom row four pixels of entry 5, the top
  // row two of entry 1 and two of entry 3.
  Bytes rle = MakeDib(4, 2, 8);
  const Bytes stream = {4, 5, 0, 0, 2, 1, 2, 3, 0, 1};
  // Keeps the header and the 256-entry table and cuts off the 8 plain pixel bytes, which the
  // run-length stream then replaces.
  rle.resize(40 + 1024);
  // Offset 16 is the compression field and offset 20 the image size. The size must be that of the
  // stream, 10 bytes, since compressed rows have no fixed length to derive it from.
  PutDword(rle, 16, BI_RLE8);
  PutDword(rle, 20, static_cast<DWORD>(stream.size()));
  rle.insert(rle.end(), stream.begin(), stream.end());
  const auto back = RoundTrip(rle, "rle.png");
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(8, BitCountOf(back->dib));
  const Bytes& pixels = back->dib;
  const std::size_t bits = 40 + 1024;
  // Two rows of four bytes need no padding, so 8 bytes must follow the table. The comparison below
  // starts with the bottom row, hence the fives first.
  ASSERT_EQ(bits + 8, pixels.size());
  EXPECT_EQ((Bytes{5, 5, 5, 5, 1, 1, 3, 3}), Bytes(pixels.begin() + bits, pixels.end()));

  // 2 x 1 at 16 bits of 5-6-5 fields: pure red and pure green.
  Bytes fields(40 + 12 + 4, 0);
  BITMAPINFOHEADER header{40, 2, 1, 1, 16, BI_BITFIELDS, 4, 0, 0, 0, 0};
  std::memcpy(fields.data(), &header, sizeof header);
  // The three masks sit between the header and the pixels, at 40, 44 and 48, so the pixels start
  // at 52.
  PutDword(fields, 40, 0xF800);
  PutDword(fields, 44, 0x07E0);
  PutDword(fields, 48, 0x001F);
  // Stored low byte first, this puts 0xF800 (red) in the left pixel and 0x07E0 (green) in the
  // right. Read as plain 5-5-5 with the masks ignored, 0xF800 would give red 30 of 31, not pure
  // red, so the check below would fail.
  PutDword(fields, 52, 0x07E0F800);
  const auto wide = RoundTrip(fields, "fields.tga");
  ASSERT_TRUE(wide.has_value());
  EXPECT_EQ(16, BitCountOf(wide->dib));
  EXPECT_EQ((std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0)}), ColoursOf(wide->dib));
}

// Mean and largest difference of the colour components of two pictures of one size.
std::pair<double, int> Error(const Bytes& a, const Bytes& b) {
  // Pictures of unequal size record a failure, and the loop then stops at the shorter one.
  const std::vector<COLORREF> x = ColoursOf(a), y = ColoursOf(b);
  EXPECT_EQ(x.size(), y.size());
  double sum = 0;
  int largest = 0;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
    for (int shift : {0, 8, 16}) {
      const int difference = std::abs(int((x[i] >> shift) & 0xFF) - int((y[i] >> shift) & 0xFF));
      sum += difference;
      largest = std::max(largest, difference);
    }
  // Three components a pixel make the divisor. Two empty pictures give 0 / 0, a NaN, which fails
  // the range checks of the caller instead of passing as no error.
  return {sum / (3.0 * x.size()), largest};
}

TEST_F(ImageFormats, JpegComesBackWithinItsErrorAndItsQuality) {
  // A smooth picture: the error is what the quality allows, not noise.
  KxDibLayout layout = *KxMakeDibLayout(64, 48, false, 24);
  Bytes dib(40 + layout.imageBytes, 0);
  BITMAPINFOHEADER header{40, 64, 48, 1, 24, BI_RGB, static_cast<DWORD>(layout.imageBytes), 0, 0, 0, 0};
  std::memcpy(dib.data(), &header, sizeof header);
  KxDibPixels pixels(layout, dib.data() + 40);
  // The factors are chosen to fit a byte without wrapping: red reaches 252, green 235, and blue
  // stays between 81 and 191. A wrap would put a hard edge in the picture and raise the error.
  for (LONG y = 0; y < 48; ++y)
    for (LONG x = 0; x < 64; ++x) pixels.SetColour(x, y, RGB(BYTE(x * 4), BYTE(y * 5), BYTE(128 + (x - y))));

  struct QualityCase {
    DWORD quality;
    double leastMean, mostMean;
    int leastLargest, mostLargest;
  };
  // Measured 0.70 / 4 at 90 and 2.73 / 16 at 30 (mean / largest component error).
  for (const QualityCase c : {QualityCase{90, 0.5, 0.9, 2, 6}, QualityCase{30, 2.2, 3.3, 10, 20}}) {
    SCOPED_TRACE(c.quality);
    const auto back = RoundTrip(dib, "smooth" + std::to_string(c.quality) + ".jpg", c.quality);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(24, BitCountOf(back->dib));
    // The quality is expected to be recovered from the file itself, since the read starts from the
    // default of 75.
    EXPECT_EQ(c.quality, back->quality);
    EXPECT_EQ(kKxNoKeyColour, back->key);
    const auto [mean, largest] = Error(dib, back->dib);
    EXPECT_GE(mean, c.leastMean);
    EXPECT_LE(mean, c.mostMean);
    EXPECT_GE(largest, c.leastLargest);
    EXPECT_LE(largest, c.mostLargest);
  }
}

TEST_F(ImageFormats, KeyColoursTravelBothWays) {
  const Bytes palette = MakeDib(9, 5, 8);
  RGBQUAD entry;
  // Entry 3 lies 12 bytes into the table, which starts at 40. MakeDib gave it red 18, green 222,
  // blue 111, and no other entry shares that colour.
  std::memcpy(&entry, palette.data() + 40 + 3 * 4, sizeof entry);
  const COLORREF third = RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
  for (const char* extension : {".png", ".gif"}) {
    SCOPED_TRACE(extension);
    const auto back = RoundTrip(palette, std::string("keyed") + extension, kDefaultQuality, third);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(third, back->key);
    // The see-through entry is the header's important-colours field, 257 + 3.
    EXPECT_EQ(260u, GetDword(back->dib, 36));

    // A picture that names its own see-through entry keeps it without a key.
    const auto again = RoundTrip(back->dib, std::string("again") + extension);
    // No key was passed this time, so the one that comes back can stem only from the field in the
    // header. Comparing whole DIBs shows that the field itself survives as well.
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(back->dib, again->dib);
    EXPECT_EQ(third, again->key);
  }
  const Bytes colour = MakeDib(9, 5, 24);
  // A 24-bit picture has no entry to mark, so the key travels as a colour. It need not occur in
  // the picture: blue here is a multiple of 11 up to 132 and so never 30.
  const auto back = RoundTrip(colour, "keyed24.png", kDefaultQuality, RGB(10, 200, 30));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(RGB(10, 200, 30), back->key);
  EXPECT_EQ(colour, back->dib);
}

TEST_F(ImageFormats, NamesKeepEveryCharacter) {
  const Bytes dib = MakeDib(5, 3, 4);
  // The bytes are UTF-8 for two words with an umlaut and two Chinese characters, so a conversion
  // through a narrow code page would damage the name.
  const std::string name = "Pl\xC3\xA4ne \xE6\x97\xA5\xE6\x9C\xAC.gif";
  const auto back = RoundTrip(dib, name);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(dib, back->dib);
  // The char8_t cast makes the path read the bytes as UTF-8. Checking the folder as well catches a
  // name that was damaged the same way in saving and in reading.
  EXPECT_TRUE(fs::exists(dir.path() / fs::path(reinterpret_cast<const char8_t*>(name.c_str()))));
}

TEST_F(ImageFormats, AFileIsReadByWhatItHolds) {
  const Bytes dib = MakeDib(6, 6, 8);
  ASSERT_TRUE(Save(dib, "real.png"));
  ASSERT_TRUE(Save(dib, "real.tga"));
  // PNG content under a TGA name: the content has to win over the extension.
  fs::copy_file(dir.path() / "real.png", dir.path() / "named.tga");
  Bytes headless = ReadFile(dir.path() / "real.tga");
  headless.resize(headless.size() - 26);  // without the closing signature only the name tells a TGA
  WriteFile(dir.path() / "plain.tga", headless);
  WriteFile(dir.path() / "plain.dat", headless);
  for (const char* name : {"named.tga", "plain.tga"}) {
    const auto back = Read(name);
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(dib, back->dib) << name;
  }
  // The same bytes as plain.tga, but with neither a signature nor a telling extension nothing
  // identifies them, so the read must fail and not guess.
  EXPECT_FALSE(Read("plain.dat").has_value());
}

TEST_F(ImageFormats, SavesItCannotMakeFailAndLeaveNoFile) {
  const Bytes dib = MakeDib(8, 8, 24);
  Bytes damaged = dib;
  // Eight rows of 24 bytes plus the header need 232 bytes; the 60 left after the header hold two
  // and a half rows.
  damaged.resize(100);  // the header promises 8 rows the block does not hold
  Bytes strangeHeader = dib;
  // A header size of 20 is less than the 40 bytes of a BITMAPINFOHEADER, so the fields behind it
  // cannot be relied on.
  PutDword(strangeHeader, 0, 20);
  const struct {
    const Bytes* dib;
    const char* name;
  } cases[] = {{&dib, "picture.bmp"}, {&dib, "picture.jpeg"},      {&dib, "none"},
               {&damaged, "cut.png"}, {&strangeHeader, "odd.png"}, {&dib, "missing/folder.png"}};
  // A refusal must also leave nothing on disk, so a file opened before the DIB was checked and
  // then left behind would fail here. Note that .jpeg is refused although .jpg is a known
  // extension.
  for (const auto& c : cases) {
    EXPECT_FALSE(Save(*c.dib, c.name)) << c.name;
    EXPECT_FALSE(fs::exists(dir.path() / c.name)) << c.name;
  }
  EXPECT_FALSE(KxImageModuleSave(nullptr, PathOf("null.png"), 75, kKxNoKeyColour));
}

// A PNG chunk with its length and check sum.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  // The length counts the data alone, while the check sum covers the four type letters and the
  // data but not the length. Both are stored high byte first, and a chunk without data still gets
  // both.
  const DWORD length = static_cast<DWORD>(data.size());
  for (int shift : {24, 16, 8, 0}) png.push_back(BYTE(length >> shift));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  const uLong crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
  for (int shift : {24, 16, 8, 0}) png.push_back(BYTE(crc >> shift));
}

// Headers that claim far more pixels than their files hold.
std::vector<std::pair<std::string, Bytes>> Oversized() {
  std::vector<std::pair<std::string, Bytes>> files;
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // PutChunk supplies correct lengths and check sums, so the chunks are not refused for a bad sum;
  // what is wrong is the 400 million pixels claimed against a few bytes of data.
  PutChunk(png, "IHDR", {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 0, 0, 0, 0});  // 20000 x 20000 grey
  PutChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  PutChunk(png, "IEND", {});
  files.emplace_back("huge.png", png);
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
  const Bytes frame = {',', 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 2, 0x4C, 0x01, 0, ';'};
  gif.insert(gif.end(), frame.begin(), frame.end());
  files.emplace_back("huge.gif", gif);
  Bytes tga(1000, 0x7F);
  std::fill_n(tga.begin(), 18, BYTE{0});
  tga[2] = 2;
  // Width and height both become 65535, about 12.9 GB at three bytes a pixel, while 982 bytes
  // follow the 18-byte header.
  tga[12] = tga[13] = tga[14] = tga[15] = 0xFF;
  tga[16] = 24;
  files.emplace_back("huge.tga", tga);
  Bytes packed = tga;
  // Type 10 is the run-length form of type 2. Here the 0x7F bytes are also packet heads, each
  // announcing 128 stored pixels, so the data runs out inside a packet.
  packed[2] = 10;
  files.emplace_back("packed.tga", packed);
  return files;
}

TEST_F(ImageFormats, DamagedAndCutFilesAreRefused) {
  std::vector<std::pair<std::string, Bytes>> files = Oversized();
  for (const char* extension : {".png", ".jpg", ".tif", ".gif", ".tga"}) {
    const std::string whole = std::string("whole") + extension;
    // The whole file has to be written first, so that a later refusal is due to the cut or the
    // noise. The GIF gets its 24-bit picture reduced on the way.
    ASSERT_TRUE(Save(MakeDib(40, 30, 24), whole));
    const Bytes bytes = ReadFile(dir.path() / whole);
    // Cutting 30 bytes reaches past the 26 of a TGA's closing signature, so pixel data is lost
    // there too and not just the ending.
    for (std::size_t length : {std::size_t{0}, std::size_t{10}, bytes.size() / 2, bytes.size() - 30})
      files.emplace_back("cut" + std::to_string(length) + extension, Bytes(bytes.begin(), bytes.begin() + length));
    Bytes noise = bytes;
    // Starting at 8 leaves the PNG signature whole, so the damage has to be noticed in the content
    // and not at the first look.
    for (std::size_t i = 8; i < noise.size(); i += 3) noise[i] = static_cast<BYTE>(noise[i] * 31 + i);
    // TGA has nothing that tells noise from pixels; its damage is its size.
    if (std::string(extension) != ".tga") files.emplace_back(std::string("noise") + extension, noise);
  }
  for (const auto& [name, bytes] : files) {
    WriteFile(dir.path() / name, bytes);
    EXPECT_FALSE(Read(name).has_value()) << name;
  }
  EXPECT_FALSE(Read("no such file.png").has_value());
  // A folder under a picture's name exists but has no bytes to read, a different failure from a
  // missing file.
  fs::create_directory(dir.path() / "folder.png");
  EXPECT_FALSE(Read("folder.png").has_value());
}

}  // namespace

// PNG files of the kinds the module does not write itself, made by libpng.
struct PngFile {
  png_uint_32 width = 0, height = 0;
  int bitDepth = 8, colourType = PNG_COLOR_TYPE_RGB, interlace = PNG_INTERLACE_NONE;
  std::vector<Bytes> rows;  // top first, packed as the file stores them
  std::vector<png_color> palette;
  Bytes alphas;
};

bool WritePng(const fs::path& path, const PngFile& file) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  bool written = false;
  // An error inside libpng jumps back to this line with a nonzero value, which skips the block and
  // leaves written false. Both ways then reach the clean-up, so the struct and the file are
  // released.
  if (!setjmp(png_jmpbuf(png))) {
    png_init_io(png, out);
    png_set_IHDR(png, info, file.width, file.height, file.bitDepth, file.colourType, file.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes the chunks that
    // precede the pixels.
    if (!file.palette.empty()) png_set_PLTE(png, info, file.palette.data(), static_cast<int>(file.palette.size()));
    if (!file.alphas.empty())
      png_set_tRNS(png, info, file.alphas.data(), static_cast<int>(file.alphas.size()), nullptr);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const Bytes& row : file.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    // Writes the passes of an interlaced picture by itself, so callers supply whole rows in either
    // case.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
  return written;
}

TEST_F(ImageFormats, PngAlphaIsLaidOverWhiteAndInterlacedRowsComeTogether) {
  // 9 x 7 RGBA in Adam7 passes: alpha runs 0, 128, 255 across each row.
  PngFile file;
  file.width = 9;
  file.height = 7;
  file.colourType = PNG_COLOR_TYPE_RGBA;
  file.interlace = PNG_INTERLACE_ADAM7;
  std::vector<COLORREF> expected;
  for (png_uint_32 y = 0; y < file.height; ++y) {
    Bytes row;
    for (png_uint_32 x = 0; x < file.width; ++x) {
      // Integer division makes the middle alpha 127. With 0 and 255 beside it, the row covers
      // fully clear, mixed and solid pixels.
      const BYTE red = BYTE(x * 29), green = BYTE(y * 37), blue = BYTE(200 - x * y), alpha = BYTE(x % 3 * 255 / 2);
      row.insert(row.end(), {red, green, blue, alpha});
      // Adding 127 before dividing rounds to the nearest level. Red 29 at alpha 127 gives (3683 +
      // 32640 + 127) / 255 = 142.
      const auto over = [alpha](BYTE c) { return BYTE((c * alpha + 255 * (255 - alpha) + 127) / 255); };
      expected.push_back(RGB(over(red), over(green), over(blue)));
    }
    file.rows.push_back(row);
  }
  ASSERT_TRUE(WritePng(dir.path() / "alpha.png", file));
  const auto back = Read("alpha.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(24, BitCountOf(back->dib));
  EXPECT_EQ(expected, ColoursOf(back->dib));
  // The first pixel has alpha 0, so it must be pure white. This pins the expected list itself, not
  // the file read back.
  EXPECT_EQ(RGB(255, 255, 255), expected[0]);
}

TEST_F(ImageFormats, PngGreyAndTwoBitPalettesBecomeEightBitTables) {
  PngFile grey;
  grey.width = 3;
  grey.height = 2;
  grey.bitDepth = 16;
  grey.colourType = PNG_COLOR_TYPE_GRAY;
  // Samples take two bytes, high byte first, and the expected levels are the high bytes: 0x80FF
  // becomes 0x80 and 0xC001 becomes 0xC0.
  grey.rows = {{0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF}, {0x12, 0x34, 0x40, 0x00, 0xC0, 0x01}};
  ASSERT_TRUE(WritePng(dir.path() / "grey.png", grey));
  const auto greyBack = Read("grey.png");
  ASSERT_TRUE(greyBack.has_value());
  EXPECT_EQ(8, BitCountOf(greyBack->dib));
  const auto level = [](BYTE v) { return RGB(v, v, v); };
  EXPECT_EQ((std::vector<COLORREF>{level(0), level(0x80), level(0xFF), level(0x12), level(0x40), level(0xC0)}),
            ColoursOf(greyBack->dib));

  // Two bits a pixel, four entries, the third half see-through.
  PngFile palette;
  palette.width = 4;
  palette.height = 1;
  palette.bitDepth = 2;
  palette.colourType = PNG_COLOR_TYPE_PALETTE;
  palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
  // The list may be shorter than the palette: the fourth entry has no alpha and counts as solid.
  // The third is blue at 128, which over white gives red and green (255 * 127 + 127) / 255 = 127.
  palette.alphas = {255, 255, 128};
  // Pixels are packed from the high bits down, so this one byte holds the indices 0, 1, 2, 3.
  palette.rows = {{0b00011011}};
  ASSERT_TRUE(WritePng(dir.path() / "two.png", palette));
  const auto back = Read("two.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(8, BitCountOf(back->dib));
  // The palette keeps its four entries instead of being filled up to 256, and the count field at
  // offset 32 has to say so.
  EXPECT_EQ(4u, GetDword(back->dib, 32));  // colours used
  EXPECT_EQ((std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(127, 127, 255), RGB(10, 20, 30)}),
            ColoursOf(back->dib));
  // The half see-through entry has already been blended into its colour, so it is not reported as
  // a key.
  EXPECT_EQ(kKxNoKeyColour, back->key);
}

TEST_F(ImageFormats, InterlacedGifRowsArePutInTheirPlaces) {
  // 1 x 4, four global colours, interlaced: the codes clear, 0, 1, 2, 3, end
  // fill rows 0, 2, 1, 3 in that order.
  const Bytes gif = {'G', 'I', 'F',  '8',  '7',  'a', 1,  0, 4,   0,    0x81, 0,   0,  // screen, 4-entry table
                     255, 0,   0,    0,    255,  0,   0,  0, 255, 255,  255,  255,     // red, green, blue, white
                     ',', 0,   0,    0,    0,    1,   0,  4, 0,   0x40,                // the picture, interlaced
                     2,   3,   0x44, 0x34, 0x05, 0,   ';'};
  WriteFile(dir.path() / "interlaced.gif", gif);
  const auto back = Read("interlaced.gif");
  ASSERT_TRUE(back.has_value());
  // Two bits would do for four entries, but the picture comes back at 4.
  EXPECT_EQ(4, BitCountOf(back->dib));
  // Rows in file order are red, green, blue, white. The second one belongs in row 2 and the third
  // in row 1, so blue and green change places here.
  EXPECT_EQ((std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 255, 255)}),
            ColoursOf(back->dib));
}

TEST_F(ImageFormats, PackedTgaInEitherRowAndColumnOrder) {
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
  const struct {
    const char* name;
    // In the packets, a head with the high bit set is a run and one without it is stored pixels;
    // the low bits hold the count less one, so 0x82 and 0x02 both mean three. Colours are stored
    // blue, green, red. In the last header byte 0x20 means top row first and 0x10 right to left.
    Bytes file;
    WORD bits;
    std::vector<COLORREF> colours;  // top row first
  } cases[] = {
      // 3 x 2 true colour, top row first: a run of three red, then three stored pixels.
      {"top-down.tga",
       {0,    0, 10, 0,   0,    0, 0,   0, 0,   0, 0, 0,   3,   0,  2, 0, 24, 0x20,  //
        0x82, 0, 0,  255, 0x02, 0, 255, 0, 255, 0, 0, 255, 255, 255},
       24,
       {red, red, red, green, blue, white}},
      // 2 x 2 colour-mapped, map entries 1 (blue) and 2 (red), bottom row
      // first and right to left: a run of three blue crosses into the top
      // row, whose last stored pixel (red) is its leftmost.
      {"mapped.tga",
       {0,    1, 9,    1, 0, 2,   0, 24, 0, 0, 0, 0, 2, 0, 2, 0, 8, 0x10,  //
        255,  0, 0,    0, 0, 255,                                          //
        0x82, 1, 0x00, 2},
       8,
       {red, blue, blue, blue}},
  };
  for (const auto& c : cases) {
    WriteFile(dir.path() / c.name, c.file);
    const auto back = Read(c.name);
    ASSERT_TRUE(back.has_value()) << c.name;
    EXPECT_EQ(c.bits, BitCountOf(back->dib)) << c.name;
    EXPECT_EQ(c.colours, ColoursOf(back->dib)) << c.name;
  }
}

TEST_F(ImageFormats, AModuleWithoutTheSaveEntryReadsButNeverSaves) {
  environment.Set("QUARN_INSTALL_DIR", QUARN_TEST_READ_ONLY_IMAGE_MODULE);
  EXPECT_EQ((Entries{true, true, false}), EntriesOfTheInstalledModule());
  // The DIB is sound, so the missing entry is what makes this save fail. It has to show as a plain
  // false, with no file created.
  EXPECT_FALSE(Save(MakeDib(4, 4, 8), "never.png"));
  EXPECT_FALSE(fs::exists(dir.path() / "never.png"));
}

// A JPEG of one flat colour per 8 x 8 block, written by libjpeg in the
// colour space given; inks are stored inverted, as files with the Adobe
// marker keep them.
bool WriteJpeg(const fs::path& path, J_COLOR_SPACE space, const std::vector<Bytes>& blocks) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handler ends the process on a fatal error, so no failure inside libjpeg comes
  // back here and false means just that the file could not be opened. It must be set before
  // jpeg_create_compress, which can already report errors.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  // The first block decides the number of components, so the list must not be empty and its blocks
  // must be equally long.
  const int components = static_cast<int>(blocks.front().size());
  info.image_width = static_cast<JDIMENSION>(8 * blocks.size());
  info.image_height = 8;
  info.input_components = components;
  // Has to precede jpeg_set_defaults, which picks the colour space of the file from this one.
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  Bytes row;
  // One row is built and written eight times, so each block is flat in both directions and
  // quantising costs little more than a rounding of its level.
  for (const Bytes& block : blocks)
    for (int x = 0; x < 8; ++x) row.insert(row.end(), block.begin(), block.end());
  for (int y = 0; y < 8; ++y) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
  return true;
}

TEST_F(ImageFormats, GreyJpegIsEightBitAndInksBecomeColours) {
  ASSERT_TRUE(WriteJpeg(dir.path() / "grey.jpg", JCS_GRAYSCALE, {{0}, {90}, {255}}));
  const auto grey = Read("grey.jpg");
  ASSERT_TRUE(grey.has_value());
  EXPECT_EQ(8, BitCountOf(grey->dib));
  EXPECT_EQ(95u, grey->quality);
  const std::vector<COLORREF> levels = ColoursOf(grey->dib);
  ASSERT_EQ(24u * 8u, levels.size());
  // Samples the fourth pixel of each block in the top row, inside the flat area and away from its
  // edges. Two levels of rounding are allowed.
  for (const auto& [x, level] : {std::pair{0, 0}, std::pair{8, 90}, std::pair{16, 255}})
    EXPECT_NEAR(level, GetRValue(levels[x + 3]), 2) << x;

  // Inks stored inverted: magenta and yellow (red), cyan and yellow (green),
  // cyan and magenta (blue), black alone.
  ASSERT_TRUE(WriteJpeg(dir.path() / "inks.jpg", JCS_CMYK,
                        {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 0}}));
  // With inverted inks a component is ink * black / 255: {255, 0, 0, 255} gives red 255 and no
  // green or blue, and a black value of 0 turns the last block black whatever its other inks are.
  const auto inks = Read("inks.jpg");
  ASSERT_TRUE(inks.has_value());
  EXPECT_EQ(24, BitCountOf(inks->dib));
  const std::vector<COLORREF> colours = ColoursOf(inks->dib);
  const COLORREF expected[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
  for (int block = 0; block < 4; ++block)
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int((expected[block] >> shift) & 0xFF), int((colours[block * 8 + 3] >> shift) & 0xFF), 3)
          << block << " " << shift;
}

TEST_F(ImageFormats, TheRasterHelpersReachTheModuleByTheNamesExtension) {
  // A true-colour GIF is first made 8-bit by the helpers; the module keeps it.
  const Bytes wide = MakeDib(12, 7, 24, KxDefaultColourTable(8));
  HGLOBAL block = ToGlobal(wide);
  EXPECT_TRUE(SaveDIBToFile(block, PathOf("helpers.gif"), 75, -1));
  // The extension is matched without regard to case. The block serves both saves, so the helper
  // must not free or change it; it is freed below.
  EXPECT_TRUE(SaveDIBToFile(block, PathOf("helpers.JPG"), 60, -1));
  GlobalFree(block);
  for (const auto& [name, bits, quality] : {std::tuple{"helpers.gif", 8, 75}, std::tuple{"helpers.JPG", 24, 60}}) {
    // Starts at 0, not at the default, so the 75 expected for the GIF shows that the helper fills
    // in a quality even for a format that has none.
    DWORD readQuality = 0;
    LONG key = 0;
    HGLOBAL read = ReadImageFile(PathOf(name), readQuality, key, false);
    ASSERT_NE(nullptr, read) << name;
    const Bytes back = TakeGlobal(read);
    EXPECT_EQ(bits, BitCountOf(back)) << name;
    EXPECT_EQ(static_cast<DWORD>(quality), readQuality) << name;
    EXPECT_EQ(-1, key) << name;
    // Only the GIF is compared by colour, since its pixels come from the default table; the JPEG
    // is lossy and is checked by depth, quality and key.
    if (bits == 8) {
      EXPECT_EQ(ColoursOf(wide), ColoursOf(back));
    }
  }
}

namespace {

// The picture OleLoadPicture makes of the bytes, or its failure.
struct LoadedPicture {
  // Stays a failure if the stream itself cannot be made, so an early return is not mistaken for a
  // loaded picture.
  HRESULT result = E_FAIL;
  SHORT type = 0;
  LONG width = 0, height = 0;            // HIMETRIC
  LONG pixelWidth = 0, pixelHeight = 0;  // of its bitmap
};

LoadedPicture LoadPicture(const Bytes& bytes, LONG size = 0) {
  LoadedPicture loaded;
  IStream* stream = nullptr;
  // TRUE gives the block to the stream, which frees it on its last release, so there is no
  // GlobalFree here.
  if (FAILED(CreateStreamOnHGlobal(ToGlobal(bytes), TRUE, &stream))) return loaded;
  void* made = nullptr;
  loaded.result = OleLoadPicture(stream, size, FALSE, IID_IPicture, &made);
  // Released before the picture is examined, so the picture has to stand without its stream.
  stream->Release();
  if (FAILED(loaded.result)) {
    // A failed load must also clear the out pointer, or a caller could release something that was
    // never made.
    EXPECT_EQ(made, nullptr);
    return loaded;
  }
  auto* picture = static_cast<IPicture*>(made);
  picture->get_Type(&loaded.type);
  picture->get_Width(&loaded.width);
  picture->get_Height(&loaded.height);
  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  BITMAP bitmap{};
  // The handle still belongs to the picture, so the bitmap has to be measured before the Release
  // below. If the handle is no bitmap, the pixel sizes stay zero.
  if (GetObject(reinterpret_cast<HBITMAP>(handle), sizeof bitmap, &bitmap) != 0) {
    loaded.pixelWidth = bitmap.bmWidth;
    loaded.pixelHeight = bitmap.bmHeight;
  }
  picture->Release();
  return loaded;
}

}  // namespace

// A bitmap file of 129 bytes whose RLE4 header claims 8 x 419 million pixels
// (a fuzzer's finding): refused before a section of gigabytes is made.
TEST(PictureLoad, ACompressedBitmapLargerThanItsStreamCanReachIsRefused) {
  const Bytes claim = {
      0x42, 0x4D, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x75, 0xFF, 0xFB, 0x00, 0x28, 0x00, 0x00, 0x00, 0x08,
      0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x19, 0x01, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x25, 0x5B, 0x0D, 0x00, 0x4A, 0xB6, 0x1A, 0x00, 0x6F, 0x11, 0x27, 0x00, 0x94, 0x6C, 0x38, 0xF7, 0x00, 0xB9,
      0xC7, 0x41, 0x00, 0xDE, 0x22, 0x4E, 0x00, 0x03, 0x7D, 0x5B, 0x00, 0x28, 0xD8, 0x68, 0x00, 0x4D, 0x33, 0x75, 0x00,
      0x72, 0x8E, 0x82, 0x00, 0x97, 0xE9, 0x8F, 0x00, 0xBC, 0x44, 0x9C, 0x00, 0xE1, 0x9F, 0xA9, 0x00, 0x06, 0xFA, 0xB6,
      0x00, 0x2B, 0x55, 0xC3, 0x00, 0x05, 0x12, 0x00, 0x03, 0x34, 0x50, 0x00, 0x00, 0x00, 0x01,
  };
  ASSERT_EQ(claim.size(), 129u);
  EXPECT_TRUE(FAILED(LoadPicture(claim).result));
}

// A sound RLE8 bitmap file whose stream is its end-of-bitmap mark alone: 8
// pixels wide it loads blank while the two bytes can reach its rows (64 a
// byte), and is refused one row-reach past them.
Bytes BlankRle8File(LONG height) {
  // File header, info header and a full 8-bit table come to 1078 bytes, where the stream starts.
  // The table stays zero, so its entries are all black.
  constexpr DWORD kHeaders = 14 + 40 + 256 * 4;
  const BYTE stream[] = {0, 1};
  Bytes file(kHeaders + sizeof stream, 0);
  // The type of the value sets how many bytes are written, which is why the calls spell out WORD,
  // DWORD and LONG: a bare 1 at offset 26 would write four bytes and run into the bit count.
  const auto put = [&](std::size_t at, auto value) { std::memcpy(file.data() + at, &value, sizeof value); };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<DWORD>(file.size()));
  put(10, kHeaders);
  put(14, DWORD{40});
  put(18, LONG{8});
  put(22, height);
  put(26, WORD{1});
  put(28, WORD{8});
  put(30, DWORD{BI_RLE8});
  put(34, static_cast<DWORD>(sizeof stream));
  std::memcpy(file.data() + kHeaders, stream, sizeof stream);
  return file;
}

TEST(PictureLoad, ACompressedBitmapLoadsUpToTheRowsItsStreamReaches) {
  // 191 rows divided by 64 is 2, which the stream's two bytes cover; 192 rows would need a third
  // byte.
  const LoadedPicture reached = LoadPicture(BlankRle8File(64 * 2 + 63));
  ASSERT_TRUE(SUCCEEDED(reached.result));
  EXPECT_EQ(reached.pixelWidth, 8);
  EXPECT_EQ(reached.pixelHeight, 64 * 2 + 63);
  EXPECT_TRUE(FAILED(LoadPicture(BlankRle8File(64 * 3)).result));
}

TEST_F(ImageFormats, PicturesLoadFromStreamsOfBitmapPngAndJpegBytes) {
  // 96 x 48 pixels: one inch by half an inch in HIMETRIC.
  const Bytes dib = MakeDib(96, 48, 24);
  ASSERT_TRUE(Save(dib, "picture.png"));
  ASSERT_TRUE(Save(dib, "picture.jpg"));
  const auto view = KxViewDib(dib);
  ASSERT_TRUE(view);
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"bitmap file", KxBitmapFileOf(*view)},
      {"PNG", ReadFile(dir.path() / "picture.png")},
      {"JPEG", ReadFile(dir.path() / "picture.jpg")},
  };
  // The sizes follow from 96 dots an inch, at 2540 HIMETRIC units each: 96 * 2540 / 96 = 2540 and
  // 48 * 2540 / 96 = 1270. Pixels are not compared, so the lossy JPEG can share the checks.
  for (const auto& c : cases) {
    const LoadedPicture loaded = LoadPicture(c.bytes);
    ASSERT_EQ(loaded.result, S_OK) << c.what;
    EXPECT_EQ(loaded.type, PICTYPE_BITMAP) << c.what;
    EXPECT_EQ(loaded.width, 2540) << c.what;
    EXPECT_EQ(loaded.height, 1270) << c.what;
    EXPECT_EQ(loaded.pixelWidth, 96) << c.what;
    EXPECT_EQ(loaded.pixelHeight, 48) << c.what;
  }
  // A size shorter than the file cuts it: the bitmap reader refuses it.
  EXPECT_EQ(LoadPicture(cases[0].bytes, 100).result, E_FAIL);
  // Three ways to hold no picture: a bitmap signature with its header cut off, bytes that match no
  // known format, and an empty stream.
  EXPECT_EQ(LoadPicture(Bytes{'B', 'M', 1, 2, 3}).result, E_FAIL);
  EXPECT_EQ(LoadPicture(Bytes(64, 0x55)).result, E_FAIL);
  EXPECT_EQ(LoadPicture(Bytes{}).result, E_FAIL);

  // Without the image module only the bitmap file loads.
  const quarn::test::TempDir empty;
  environment.Set("QUARN_INSTALL_DIR", empty.path().string().c_str());
  // The same PNG bytes loaded above, so the failure is due to the missing module. The bitmap file
  // after it must still load, since its reader does not go through the module.
  EXPECT_EQ(LoadPicture(cases[1].bytes).result, E_FAIL);
  EXPECT_EQ(LoadPicture(cases[0].bytes).result, S_OK);
}
