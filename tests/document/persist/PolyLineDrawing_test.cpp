// Polylines in whole drawings: a new drawing's arrowhead, and a vertex list
// longer than a 16-bit count through save and open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/polyline/PolyLine.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// Reads in binary mode so the comparison is byte for byte. A file that can't be opened gives an
// empty vector, not an error.
Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PolyLineDrawing, ANewDrawingsArrowBlockHoldsTheFilledTriangle) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  const CKxBlock* arrow = document->GetBlocks().FindName(u"KXDIM_DEFAULT");
  // The fatal checks here stop the test before a null pointer is dereferenced or a missing vertex
  // is indexed.
  ASSERT_NE(nullptr, arrow);
  ASSERT_EQ(1, arrow->GetEntities().GetCount());
  const auto* triangle = dynamic_cast<const CKxPolyLine*>(arrow->GetEntities().GetHead());
  ASSERT_NE(nullptr, triangle);
  EXPECT_EQ(1, triangle->Fill().GetFillMode());
  EXPECT_EQ(0, triangle->Fill().FillColor().ColorIndex());
  EXPECT_TRUE(triangle->PenColor().IsByBlock());
  // Three corners take four vertices, because the last repeats the first to close the outline;
  // v[0] and v[3] are compared below for that reason.
  ASSERT_EQ(4u, triangle->GetNumVerticies());
  const auto& v = triangle->GetVertices();
  EXPECT_EQ(v[1].GetPoint(), (KxPoint3d{-1.0, -0.1665, 0.0}));
  EXPECT_EQ(v[2].GetPoint(), (KxPoint3d{-1.0, 0.1665, 0.0}));
  EXPECT_EQ(v[0].GetPoint(), v[3].GetPoint());
  EXPECT_FALSE(document->IsModified());
}

// Builds an unsaved drawing with one closed polyline of count vertices, set to be saved as version
// major.minor. The count must be at least 1, since the last vertex is changed after the loop.
KxObjectRef<CQUARNDataBase> DrawingWithLongPolyline(int major, int minor, std::size_t count) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(major, minor);
  std::vector<PlineVertex> vertices;
  // Points zigzag in half-unit steps: even indexes lie at y 0, odd ones at y 1, so index 3 is
  // (1.5, 1, 0).
  for (std::size_t i = 0; i < count; ++i)
    vertices.emplace_back(0.5 * static_cast<double>(i), i % 2 ? 1.0 : 0.0, 0.0, 0.0);
  // Only the last vertex gets a bulge, so a reader that drops or shifts the tail of the list shows
  // up.
  vertices.back().bulge = 0.25;
  document->GetModelEntities().Add(new CKxPolyLine(std::move(vertices), kKxPlineClosed));
  return document;
}

// 40000 is above 32767, the largest signed 16-bit value, but still below 65535.
TEST(PolyLineDrawing, FortyThousandVerticesSurviveSaveAndOpenIn51) {
  quarn::test::TempDir folder;
  for (const char* name : {"long.qnb", "long.qnw"}) {
    SCOPED_TRACE(name);
    const fs::path path = folder / name;
    auto written = DrawingWithLongPolyline(5, 1, 40000);
    ASSERT_TRUE(written->SaveFile(Name(path))) << written->GetFileError();
    auto read = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(read->OpenFile(Name(path))) << read->GetFileError();
    std::vector<const CKxPolyLine*> polylines;
    for (const CKxPolyLine& p : KxLiveMembers<CKxPolyLine>(read->GetModelEntities())) polylines.push_back(&p);
    ASSERT_EQ(1u, polylines.size());
    ASSERT_EQ(40000u, polylines[0]->GetNumVerticies());
    // The last index is 39999: x is 0.5 * 39999 = 19999.5, and y is 1 because the index is odd.
    EXPECT_EQ(polylines[0]->GetVertices()[39999].GetPoint(), (KxPoint3d{19999.5, 1.0, 0.0}));
    EXPECT_EQ(polylines[0]->GetVertices()[39999].bulge, 0.25);
  }
}

TEST(PolyLineDrawing, AVersionThatCannotHoldTheCountRefusesTheSaveAndKeepsTheFile) {
  quarn::test::TempDir folder;
  const fs::path path = folder / "kept.qnb";
  auto small = DrawingWithLongPolyline(5, 1, 3);
  ASSERT_TRUE(small->SaveFile(Name(path)));
  // Taken once, before the loop, so each refused save is compared with the same three-vertex 5.1
  // file.
  const Bytes before = ReadAll(path);
  for (const auto& [major, minor] : {std::pair{5, 0}, std::pair{4, 5}, std::pair{3, 1}}) {
    SCOPED_TRACE(major * 100 + minor);
    auto document = DrawingWithLongPolyline(major, minor, 40000);
    // Set explicitly so that the check after the save shows a refused save doesn't clear the flag.
    document->SetModifiedFlag(TRUE);
    EXPECT_FALSE(document->SaveFile(Name(path)));
    EXPECT_NE(0, document->GetFileError());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(before, ReadAll(path));
  }
}

}  // namespace
