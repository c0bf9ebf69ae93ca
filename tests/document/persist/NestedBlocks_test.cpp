// Blocks nested in blocks: a file may nest them only as deep as a drawing
// can (64 object lists), deeper chains are refused as damaged data before
// the reader recurses, and chains of any depth built in memory take their
// document and are released without recursion and in linear time.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "annotation/blocks/Block.h"
#include "core/archive/Archive.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/line/Line.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

using Bytes = std::vector<BYTE>;
namespace fs = std::filesystem;

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

void PutU32(Bytes& bytes, DWORD value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
}

constexpr int kMajor = 3;
constexpr int kMinor = 5;

// An empty block's internet record as this module writes it, without the
// count of its (empty) entity list that ends it.
Bytes EmptyBlockHead() {
  auto block = KxMakeObject<CKxBlock>();
  CMemFile file;
  {
    CKxArchive archive(&file, CArchive::store);
    archive.SetVersion(kMajor, kMinor);
    block->SerializeInternet(archive);
    archive.Close();
  }
  const auto data = file.GetData();
  Bytes bytes(data.begin(), data.end());
  bytes.resize(bytes.size() - 4);
  return bytes;
}

// An object-list record of `depth` lists, each holding one block whose
// entities are the next list; the innermost list is empty.
Bytes NestedListRecord(int depth) {
  const Bytes head = EmptyBlockHead();
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(depth) * (head.size() + 8) + 4);
  for (int level = 1; level < depth; ++level) {
    PutU32(bytes, 1);            // count
    PutU32(bytes, kxTypeBlock);  // member type code
    bytes.insert(bytes.end(), head.begin(), head.end());
  }
  PutU32(bytes, 0);
  return bytes;
}

// Reads the record into a list of document's; true when it was read.
bool ReadNested(CQUARNDataBase& document, Bytes bytes, LONG& readError) {
  auto list = KxMakeObject<CKxObList>(10);
  list->SetDocument(&document);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetVersion(kMajor, kMinor);
  archive.SetDocument(&document);
  bool read = true;
  try {
    list->SerializeInternet(archive);
  } catch (const CException&) {
    read = false;
  }
  readError = archive.GetReadError();
  return read;
}

KxObjectRef<CQUARNDataBase> NewDocument() {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  return document;
}

// A chain of `depth` blocks, the outermost first in the returned list's
// terms: each block's entities hold the next, the innermost holds a line.
KxObjectRef<CKxBlock> BlockChain(int depth) {
  auto innermost = KxMakeObject<CKxBlock>();
  innermost->GetEntities().Add(new CKxLine({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0}));
  KxObjectRef<CKxBlock> outer = std::move(innermost);
  for (int level = 1; level < depth; ++level) {
    auto block = KxMakeObject<CKxBlock>();
    block->GetEntities().Add(outer.release());
    outer = std::move(block);
  }
  return outer;
}

CKxFigure* Innermost(CKxBlock& outermost) {
  CKxBlock* block = &outermost;
  for (;;) {
    CKxObject* member = block->GetEntities().GetHead();
    auto* nested = dynamic_cast<CKxBlock*>(member);
    if (!nested) return dynamic_cast<CKxFigure*>(member);
    block = nested;
  }
}

TEST(NestedBlocks, RecordsNestAsDeepAsADrawingCanAndNoDeeper) {
  struct Case {
    int depth;
    bool read;
    LONG readError;
  };
  // A list record read from the outside opens the first level itself.
  for (const Case& c : {Case{1, true, 0}, Case{2, true, 0}, Case{CKxArchive::kMaxListNesting, true, 0},
                        Case{CKxArchive::kMaxListNesting + 1, false, KX_ERR_FILE_FILEDATAERROR},
                        Case{60'000, false, KX_ERR_FILE_FILEDATAERROR}}) {
    SCOPED_TRACE(c.depth);
    auto document = NewDocument();
    LONG readError = -1;
    EXPECT_EQ(c.read, ReadNested(*document, NestedListRecord(c.depth), readError));
    EXPECT_EQ(c.readError, readError);
  }
}

TEST(NestedBlocks, AFileNestingTooDeepIsDamagedOnEveryRoad) {
  const quarn::test::TempDir folder;
  struct Case {
    const char* name;
    int major;
    int minor;
  };
  for (const Case& c : {Case{"deep.qnb", 5, 1}, Case{"deep.qnw", 5, 1}, Case{"deep.qnw", 3, 5}}) {
    for (const int depth : {CKxArchive::kMaxListNesting - 1, CKxArchive::kMaxListNesting}) {
      SCOPED_TRACE(::testing::Message() << c.name << " " << c.major << "." << c.minor << " depth " << depth);
      // The block table is the first list, each block's entities one more.
      const fs::path path = folder / c.name;
      {
        auto document = NewDocument();
        document->SetNativeVersion(c.major, c.minor);
        document->GetBlocks().Add(BlockChain(depth).release());
        ASSERT_TRUE(document->SaveFile(Name(path)));
      }
      auto reader = NewDocument();
      const bool fits = depth < CKxArchive::kMaxListNesting;
      EXPECT_EQ(fits, reader->OpenFile(Name(path)) != FALSE);
      EXPECT_EQ(fits ? 0 : KX_ERR_FILE_FILEDATAERROR, reader->GetFileError());
    }
  }
}

TEST(NestedBlocks, ADeepChainTakesItsDocumentAndIsReleasedWithoutRecursion) {
  // Deep enough that one stack frame per level would overflow, and that a
  // walk of the subtree per level would not finish.
  constexpr int kDepth = 200'000;
  auto document = NewDocument();
  KxObjectRef<CKxBlock> chain = BlockChain(kDepth);
  CKxFigure* line = Innermost(*chain);
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(nullptr, line->GetDocument());
  document->GetBlocks().Add(chain.release());
  EXPECT_EQ(document.get(), line->GetDocument());
  // The document's release lets the whole chain go.
}

TEST(NestedBlocks, AddingBlocksInnermostFirstKeepsEveryLevelInStep) {
  // The order a reader adds them in: each block joins its parent's list
  // after its own entities joined it, all in a list that has the document.
  constexpr int kDepth = 100'000;
  auto document = NewDocument();
  std::vector<KxObjectRef<CKxBlock>> levels;
  levels.reserve(kDepth);
  for (int level = 0; level < kDepth; ++level) {
    levels.push_back(KxMakeObject<CKxBlock>());
    levels.back()->GetEntities().SetDocument(document.get());
  }
  levels.back()->GetEntities().Add(new CKxLine({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0}));
  for (int level = kDepth - 1; level > 0; --level) levels[level - 1]->GetEntities().Add(levels[level].release());
  CKxBlock& outermost = *levels.front();
  document->GetBlocks().Add(levels.front().release());
  for (CKxBlock* block = &outermost; block;) {
    EXPECT_EQ(document.get(), block->GetDocument());
    block = dynamic_cast<CKxBlock*>(block->GetEntities().GetHead());
  }
  EXPECT_EQ(document.get(), Innermost(outermost)->GetDocument());
}

}  // namespace
