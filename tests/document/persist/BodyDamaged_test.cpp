// Damaged native bodies end in the archive's exception, never in a crash, a
// huge allocation or a drawing read from misplaced bytes: a bare body with
// another tag, a version newer than 5.1, a body cut anywhere, counts the
// data cannot hold.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/layers/Layer.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Bytes;
using quarn::test::Concat;
using quarn::test::EndsInArchiveException;
using quarn::test::HexBytes;
using quarn::test::LoadBody;
using quarn::test::StoreBody;

int ArchiveCause(const Bytes& bytes) {
  auto document = KxMakeObject<CQUARNDataBase>();
  try {
    LoadBody(*document, bytes);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

TEST(BodyDamaged, ABareBodyWithAnotherTagIsDamagedAndLeavesTheDocument) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->GetLayers().Add(CString(u"KEEP"));
  const Bytes bytes = HexBytes(R"(
    03000000 05000000                                        # version 3.5
    FFFEFF0D 51006100750072006E0065006C0046006F0072006D0061007800  # "QaurnelFormax"
    00000000 FFFEFF00
  )");
  try {
    LoadBody(*document, bytes);
    ADD_FAILURE() << "read";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(CArchiveException::genericException, e.m_cause);
  }
  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"KEEP"));
}

TEST(BodyDamaged, VersionsNewerThan51AreRefused) {
  for (const char* version : {"05000000 02000000", "06000000 00000000", "05000000 0A000000"}) {
    EXPECT_EQ(CArchiveException::genericException, ArchiveCause(Concat({HexBytes(version), HexBytes("FFFEFF00")})))
        << version;
  }
}

// A whole body of a drawing with a layer, cut at many places.
TEST(BodyDamaged, ABodyCutAnywhereEndsInTheException) {
  auto written = KxMakeObject<CQUARNDataBase>();
  written->GetLayers().Add(CString(u"L"));
  for (const auto& [major, minor] : {std::pair{5, 1}, std::pair{4, 4}, std::pair{3, 5}}) {
    written->SetNativeVersion(major, minor);
    const Bytes bytes = StoreBody(*written);
    ASSERT_FALSE(EndsInArchiveException([&] {
      auto whole = KxMakeObject<CQUARNDataBase>();
      LoadBody(*whole, bytes);
    }));
    for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 8) {
      const Bytes cutBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
      EXPECT_TRUE(EndsInArchiveException([&] {
        auto document = KxMakeObject<CQUARNDataBase>();
        LoadBody(*document, cutBytes);
      })) << major
          << "." << minor << " cut at " << cut;
    }
  }
}

// A 5.1 body up to its wide-strings flag, then a material count.
Bytes HeadWithMaterialCount(const char* count) {
  return Concat({HexBytes("05000000 01000000 FFFEFF00 0000 00000000 01000000"), HexBytes(count)});
}

TEST(BodyDamaged, MaterialCountsAbove255OrBeyondTheDataAreRefused) {
  const Bytes padding(2000, 0);
  // 256 records: no file of this system; read on, the rest would be misread.
  EXPECT_EQ(CArchiveException::genericException, ArchiveCause(Concat({HeadWithMaterialCount("00010000"), padding})));
  EXPECT_EQ(CArchiveException::genericException, ArchiveCause(Concat({HeadWithMaterialCount("FFFFFF7F"), padding})));
  // 200 records need at least 3400 bytes.
  EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause(Concat({HeadWithMaterialCount("C8000000"), padding})));
}

TEST(BodyDamaged, ABlockDirectoryCountBeyondTheDataIsRefused) {
  auto written = KxMakeObject<CQUARNDataBase>();
  written->SetNativeVersion(4, 5);
  Bytes bytes = StoreBody(*written);
  // A new drawing's 4.5 body: the directory count follows the line-type
  // count, right after the progress total. Find it as the second of the
  // two zero u32 after the pen style and three empty names.
  const Bytes marker = HexBytes("FFFF FFFEFF00 FFFEFF00 FFFEFF00 00000000 00000000");
  const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  ASSERT_NE(at, bytes.end());
  const auto count = at + static_cast<std::ptrdiff_t>(marker.size());
  const Bytes huge = HexBytes("FFFFFF7F");
  std::copy(huge.begin(), huge.end(), count);
  EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause(bytes));
}

}  // namespace
