// A vertex list read by the native rule in one step gives what reading it
// vertex by vertex gives, wherever the archive's buffer ends: from memory the
// archive views whole, from a file through buffers smaller than the list, with
// old floats, with and without bulges, as plain points and as a new list. A
// list cut short ends in the archive's end-of-file error; points read in place
// keep those before the cut, a new list replaces nothing.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "core/archive/Archive.h"
#include "entities/common/CoordinateRecords.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/MemFile.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kVertices = 7;

// The i-th value of the list: distinct in every bit pattern, exact as a float.
double Value(std::size_t i) { return static_cast<double>(i) * 0.25 - 3.0; }

Bytes ListBytes(bool floats, std::size_t doubles) {
  Bytes bytes;
  for (std::size_t i = 0; i < doubles; ++i) {
    unsigned char raw[8];
    if (floats) {
      const float single = static_cast<float>(Value(i));
      std::memcpy(raw, &single, 4);
      bytes.insert(bytes.end(), raw, raw + 4);
    } else {
      const double value = Value(i);
      std::memcpy(raw, &value, 8);
      bytes.insert(bytes.end(), raw, raw + 8);
    }
  }
  return bytes;
}

void ExpectVertices(const std::vector<PlineVertex>& vertices, bool bulge, std::size_t whole) {
  const std::size_t doubles = bulge ? 4 : 3;
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const PlineVertex& vertex = vertices[v];
    const double expected[4] = {Value(v * doubles), Value(v * doubles + 1), Value(v * doubles + 2),
                                bulge ? Value(v * doubles + 3) : 0.0};
    if (v >= whole) continue;
    EXPECT_EQ(vertex.x, expected[0]) << v;
    EXPECT_EQ(vertex.y, expected[1]) << v;
    EXPECT_EQ(vertex.z, expected[2]) << v;
    EXPECT_EQ(vertex.bulge, expected[3]) << v;
    EXPECT_EQ(vertex.flags, 0u) << v;
  }
}

struct Case {
  bool bulge;
  bool floats;  // 4.5 with old floats, else 5.1
  int bufferSize;
  // Read as points (no bulge), taken back as vertices; else made as a new
  // list, which a cut list never replaces.
  bool points = false;
};

class NativeVertices : public ::testing::TestWithParam<Case> {
 protected:
  // The list's bytes and a marker after it, in a file read through the
  // case's buffer, or in memory the archive views whole.
  void Read(bool fromFile, std::size_t cutDoubles, std::vector<PlineVertex>& vertices, bool& cut, WORD& marker) {
    const Case& c = GetParam();
    const std::size_t doubles = (c.bulge ? 4 : 3) * kVertices;
    // A word before the list, as a record's count stands before it: the
    // archive's buffer then holds what comes next.
    Bytes bytes{0x78, 0x56};
    const Bytes list = ListBytes(c.floats, doubles - cutDoubles);
    bytes.insert(bytes.end(), list.begin(), list.end());
    if (cutDoubles == 0) bytes.insert(bytes.end(), {0x34, 0x12});
    CMemFile memory;
    CFile file;
    CFile* source = &memory;
    if (fromFile) {
      const auto path = temp / "list.bin";
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      ASSERT_TRUE(file.Open(CString::FromUtf8(path.string()), CFile::modeRead | CFile::typeBinary));
      source = &file;
    } else {
      memory.Write(bytes.data(), static_cast<UINT>(bytes.size()));
      memory.SeekToBegin();
    }
    CKxArchive archive(source, CArchive::load, c.bufferSize);
    archive.SetVersion(c.floats ? 4 : 5, c.floats ? 5 : 1);
    archive.SetOldFloats(c.floats);
    vertices.assign(kVertices, PlineVertex());
    std::vector<KxPoint3d> points(kVertices);
    cut = false;
    try {
      WORD lead = 0;
      archive >> lead;
      EXPECT_EQ(lead, 0x5678);
      if (c.points) {
        KxReadNativePoints(archive, points);
      } else {
        const KxVertexList read = KxReadNativeVertexList(archive, kVertices, c.bulge);
        vertices.assign(read.begin(), read.end());
      }
      archive >> marker;
    } catch (const CArchiveException& e) {
      cut = e.m_cause == CArchiveException::endOfFile;
    }
    if (c.points) {
      for (std::size_t i = 0; i < kVertices; ++i) vertices[i] = PlineVertex(points[i], 0.0, 0);
    }
  }

  quarn::test::TempDir temp;
};

TEST_P(NativeVertices, AWholeListReadsAsItsDoublesInOrder) {
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "file" : "memory");
    std::vector<PlineVertex> vertices;
    bool cut = true;
    WORD marker = 0;
    Read(fromFile, 0, vertices, cut, marker);
    EXPECT_FALSE(cut);
    EXPECT_EQ(marker, 0x1234);
    ExpectVertices(vertices, GetParam().bulge, kVertices);
  }
}

TEST_P(NativeVertices, ACutListKeepsTheVerticesBeforeTheCut) {
  const std::size_t doubles = GetParam().bulge ? 4 : 3;
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "file" : "memory");
    std::vector<PlineVertex> vertices;
    bool cut = false;
    WORD marker = 0;
    // Two doubles short: the last vertex is cut inside.
    Read(fromFile, 2, vertices, cut, marker);
    EXPECT_TRUE(cut);
    if (!GetParam().points) {
      for (const PlineVertex& vertex : vertices) EXPECT_EQ(vertex.x, 0.0) << "a cut list replaces nothing";
      continue;
    }
    ExpectVertices(vertices, GetParam().bulge, kVertices - 1);
    // The doubles of the cut vertex that came are kept.
    EXPECT_EQ(vertices.back().x, Value((kVertices - 1) * doubles));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, NativeVertices,
                         ::testing::Values(Case{true, false, 4096}, Case{true, false, 40}, Case{true, false, 8},
                                           Case{false, false, 4096}, Case{false, false, 20}, Case{true, true, 4096},
                                           Case{true, true, 12}, Case{false, true, 8}, Case{false, false, 4096, true},
                                           Case{false, false, 20, true}, Case{false, true, 4096, true},
                                           Case{false, true, 8, true}));

}  // namespace
