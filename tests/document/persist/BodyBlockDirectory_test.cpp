// The block directory byte for byte: live blocks only, name and handle, and
// from 4.6 the external-reference flag and path a block reports; a reader
// drops it whole. And the handle counter's older forms.

#include <gtest/gtest.h>

#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/util/HandleBytes.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/persist/BlockDirectory.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::Bytes;
using quarn::test::HexBytes;
using quarn::test::ToHex;

// A block that reports an external reference.
class XrefBlock : public CKxDefaultTableEntry, public KxBlockDirectoryEntry {
 public:
  XrefBlock() : CKxDefaultTableEntry(kxTypeBlock, u"KXBLOCK", u"X") { SetHandleText(u"2B"); }
  bool IsExternalReferenceBlock() const override { return true; }
  CString GetExternalReferencePath() const override { return u"a.qnb"; }
};

KxObjectRef<CKxObList> Blocks() {
  auto blocks = KxMakeObject<CKxObList>();
  auto* plain = new CKxDefaultTableEntry(kxTypeBlock, u"KXBLOCK", u"B");
  plain->SetHandleText(u"2A");
  blocks->Add(plain);
  blocks->Add(new XrefBlock);
  auto* erased = new CKxDefaultTableEntry(kxTypeBlock, u"KXBLOCK", u"GONE");
  blocks->Add(erased);
  erased->SetDeleted(true);
  return blocks;
}

struct DirectoryCase {
  const char* name;
  int minor;
  const char* hex;
};

class BlockDirectory : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(BlockDirectory, WritesTheLiveBlocksAndIsDroppedWhenRead) {
  auto blocks = Blocks();
  const ArchiveSetup setup{4, GetParam().minor};
  const Bytes bytes = quarn::test::StoreBytes(setup, [&](CKxArchive& a) { KxWriteBlockDirectory(a, *blocks); });
  EXPECT_EQ(ToHex(HexBytes(GetParam().hex)), ToHex(bytes));
  EXPECT_EQ(0u, quarn::test::LoadBytes(setup, bytes, [](CKxArchive& a) { KxSkipBlockDirectory(a); }));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, BlockDirectory,
    ::testing::Values(DirectoryCase{"V45", 5,
                                    "02000000 | FFFEFF01 4200 FFFEFF02 32004100 | FFFEFF01 5800 FFFEFF02 32004200"},
                      DirectoryCase{"V46", 6,
                                    "02000000 | FFFEFF01 4200 FFFEFF02 32004100 00000000 FFFEFF00"
                                    " | FFFEFF01 5800 FFFEFF02 32004200 01000000 FFFEFF05 61002E0071006E006200"}),
    [](const auto& info) { return std::string(info.param.name); });

// Below 4.0 the counter is a u32, at 4.0 a double; one beyond 32 bits is
// stored as the largest u32, not wrapped.
TEST(BodyHandleCounter, OlderFormsOfALargeCounter) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->CorrectMaxHandle(u"123456789");
  document->SetNativeVersion(3, 8);
  const Bytes old = quarn::test::StoreBody(*document);
  // Version, body string, two line-weight words, the angle and the units
  // (a double and five words): then the counter.
  const std::size_t at = 8 + 4 + 4 + 18;
  ASSERT_GT(old.size(), at + 4);
  EXPECT_EQ("FF FF FF FF", ToHex(std::span(old).subspan(at, 4)));

  document->SetNativeVersion(4, 0);
  const Bytes v40 = quarn::test::StoreBody(*document);
  auto read = KxMakeObject<CQUARNDataBase>();
  quarn::test::LoadBody(*read, v40);
  // The read drawing's new entries continue after the stored counter.
  EXPECT_GT(KxHandleValue(read->NewHandle(1)), 0x123456789ull);
}

}  // namespace
