/*
 * Pins the byte layout of the clip collection's record and how loading treats damaged input. Store
 * and Load run the same Serialize over a memory file, one in each direction, and most tests
 * compare their result with one hand-written image of two clips. The last test covers a separate
 * question, whether a file of a given version holds clips at all.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/archive/Archive.h"
#include "core/section/SectionClips.h"
#include "platform/mfc/MemFile.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::ToHex;

// Numbers stand with their low byte first, so 000000000000F03F is the double 1.0. A name is a
// mark, a length in characters and two bytes for each of them. The image has 4 + 58 + 56 = 118
// bytes.
const std::vector<std::uint8_t> kTwoClips = HexBytes(R"(
  02000000                  # two clips
  FFFEFF 01 4100            # "A"
  01000000                  # enabled
  000000000000F03F 0000000000000040 0000000000000840   # origin 1, 2, 3
  0000000000000000 0000000000000000 000000000000F03F   # direction 0, 0, 1
  FFFEFF 00                 # ""
  00000000                  # disabled
  0000000000000000 0000000000000000 0000000000000000
  0000000000000000 0000000000000000 00000000000000C0   # direction 0, 0, -2
)");

// Owns the one reference a new collection starts with. Copying is barred, since two owners would
// release it twice.
struct Clips {
  Clips() : clips(new CkxSectionClips) {}
  ~Clips() { clips->Release(); }
  Clips(const Clips&) = delete;
  Clips& operator=(const Clips&) = delete;
  CkxSectionClips* operator->() const { return clips; }
  CkxSectionClips* clips;
};

void AddClip(CkxSectionClips& clips, const char16_t* name, DWORD enabled, const KxPoint3d& origin,
             const KxVector& direction) {
  auto* clip = new CkxSectionClip(origin, direction);
  clip->SetName(name);
  clip->SetEnabled(enabled);
  clips.Append(clip);
  // The collection holds a reference of its own after Append, so the one from new is given back.
  clip->Release();
}

std::vector<std::uint8_t> Store(CkxSectionClips& clips) {
  CMemFile file;
  {
    CKxArchive archive(&file, CArchive::store);
    clips.Serialize(archive);
    // Closed before the data is fetched, so that bytes still in the archive's buffer reach the
    // file.
    archive.Close();
  }
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// The image comes by value because the memory file works on a writable buffer, which has to last
// until loading ends.
void Load(CkxSectionClips& clips, std::vector<std::uint8_t> image) {
  CMemFile file(image.data(), static_cast<UINT>(image.size()));
  CKxArchive archive(&file, CArchive::load);
  clips.Serialize(archive);
  // Reached only when Serialize did not throw; then the record must have been used up completely.
  EXPECT_EQ(archive.GetRemainingBytes(), 0u);
}

// Turns the exception into its cause; a load that succeeds gives none.
int LoadFailureCause(CkxSectionClips& clips, std::vector<std::uint8_t> image) {
  try {
    Load(clips, std::move(image));
  } catch (CArchiveException& e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

TEST(SectionClipsRecord, WritesEveryClipByteForByte) {
  Clips clips;
  AddClip(*clips.clips, u"A", 1, {1, 2, 3}, {0, 0, 1});
  AddClip(*clips.clips, u"", 0, {0, 0, 0}, {0, 0, -2});
  EXPECT_EQ(ToHex(Store(*clips.clips)), ToHex(kTwoClips));
}

TEST(SectionClipsRecord, EmptyCollectionIsItsCount) {
  Clips clips;
  EXPECT_EQ(Store(*clips.clips), HexBytes("00000000"));
}

TEST(SectionClipsRecord, LoadingAppendsToTheClipsHeld) {
  Clips clips;
  AddClip(*clips.clips, u"Held", 1, {0, 0, 0}, {1, 0, 0});
  Load(*clips.clips, kTwoClips);
  ASSERT_EQ(clips->GetCount(), 3);
  EXPECT_EQ(clips->GetAt(0)->GetName(), CString(u"Held"));
  const CkxSectionClip* a = clips->GetAt(1);
  EXPECT_EQ(a->GetName(), CString(u"A"));
  EXPECT_EQ(a->GetEnabled(), 1u);
  EXPECT_DOUBLE_EQ(a->GetOrigin().z, 3.0);
  // The loaded plane is z = 3 facing up, so z = 2.5 lies below it and is hidden.
  EXPECT_FALSE(a->IsPointVisible({0, 0, 2.5}));  // the matrix is rebuilt from the record
  const CkxSectionClip* b = clips->GetAt(2);
  EXPECT_FALSE(b->IsEnabled());
  EXPECT_DOUBLE_EQ(b->GetDirection().z, -2.0);
}

TEST(SectionClipsRecord, CountBelowOneReadsNothingMore) {
  // The counts are 0, -1 and, with the high byte last, the lowest signed 32-bit number. All three
  // end the record without an error.
  for (const char* count : {"00000000", "FFFFFFFF", "00000080"}) {
    Clips clips;
    Load(*clips.clips, HexBytes(count));
    EXPECT_EQ(clips->GetCount(), 0) << count;
  }
}

TEST(SectionClipsRecord, DamagedRecordsEndOfFileAndAddNothing) {
  // Three kinds of damage: the last byte missing, a count of three over two clips, and the largest
  // signed count followed by nothing but an empty name.
  const std::vector<std::uint8_t> cut(kTwoClips.begin(), kTwoClips.end() - 1);
  std::vector<std::uint8_t> countTooLarge = kTwoClips;
  countTooLarge[0] = 3;
  const std::vector<std::uint8_t> huge = Concat({HexBytes("FFFFFF7F"), HexBytes("FFFEFF 00")});
  for (const auto& image : {cut, countTooLarge, huge}) {
    Clips clips;
    AddClip(*clips.clips, u"Held", 1, {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(LoadFailureCause(*clips.clips, image), CArchiveException::endOfFile) << ToHex(image);
    // Although two of the images hold at least one whole clip before the damage, none is added:
    // loading takes over all clips or none.
    EXPECT_EQ(clips->GetCount(), 1);
  }
}

TEST(SectionClipsRecord, RoundTripKeepsEveryField) {
  Clips first;
  // Values that a narrower or tidied form would change: a letter outside ASCII, an enabled word
  // with all bits set, and fractions with no exact binary form.
  AddClip(*first.clips, u"Cut \u00E9", 0xFFFFFFFF, {-1.5, 2.25, 1e10}, {0.3, -0.4, 0.5});
  const auto image = Store(*first.clips);
  Clips second;
  Load(*second.clips, image);
  ASSERT_EQ(second->GetCount(), 1);
  EXPECT_EQ(second->GetAt(0)->GetName(), CString(u"Cut \u00E9"));
  EXPECT_EQ(second->GetAt(0)->GetEnabled(), 0xFFFFFFFFu);
  EXPECT_EQ(Store(*second.clips), image);
}

struct PresenceCase {
  DWORD codePage;
  int major;
  int minor;
  int fromMajor;
  int fromMinor;
  bool present;
};

TEST(SectionClipsRecord, SMarkerFilesHoldClipsOnlyFromTheirVersion) {
  // With 'S' as the code page the version decides: 4.2 is enough from 4.2 on, but not from 4.3.
  // With 80 the answer is yes even when the version is lower, as 3.6 against 4.3 shows.
  const PresenceCase cases[] = {
      {'S', 4, 1, 4, 2, false}, {'S', 4, 2, 4, 2, true}, {'S', 4, 2, 4, 3, false},
      {'S', 5, 0, 4, 3, true},  {80, 4, 1, 4, 2, true},  {80, 3, 6, 4, 3, true},
  };
  for (const PresenceCase& c : cases) {
    CMemFile file;
    CKxArchive archive(&file, CArchive::store);
    archive.SetCodePage(c.codePage);
    archive.SetVersion(c.major, c.minor);
    EXPECT_EQ(KxRecordHoldsSectionClips(archive, c.fromMajor, c.fromMinor), c.present)
        << c.codePage << " " << c.major << "." << c.minor << " from " << c.fromMajor << "." << c.fromMinor;
  }
}

}  // namespace
