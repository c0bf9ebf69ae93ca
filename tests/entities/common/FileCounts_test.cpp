// Every count a file record of a list-holding kind carries, claimed one past
// what the record's bytes hold (and at its largest), in each record form:
// the read ends in the archive exception, and no single allocation made while
// reading exceeds a small multiple of the image.
//
// The image is the kind's own record with n items, cut right after the
// list: the count sits where the records of n and n + 1 items first differ,
// and an item takes as many bytes as they differ in length.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/ReplacedNew.h"

// The largest request while watched.
namespace {
bool g_watching = false;
std::size_t g_largestRequest = 0;
}  // namespace

void* QuarnTestAllocation(std::size_t size) noexcept {
  if (g_watching) g_largestRequest = std::max(g_largestRequest, size);
  return std::malloc(size != 0 ? size : 1);
}

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;

struct Form {
  const char* name;
  ArchiveSetup setup;
  bool internet;
};

const Form kForms[] = {
    {"native 5.1", {5, 1, false}, false},
    {"native 4.5 with floats", {4, 5, true}, false},
    {"internet 5.1", {5, 1, false}, true},
    {"internet 4.5", {4, 5, false}, true},
};

std::vector<KxPoint3d> Points(std::size_t n) {
  std::vector<KxPoint3d> points;
  for (std::size_t i = 0; i < n; ++i) points.push_back({1.25 + static_cast<double>(i), 2.5, 0.0});
  return points;
}

std::vector<PlineVertex> Vertices(std::size_t n) {
  std::vector<PlineVertex> vertices;
  for (const KxPoint3d& point : Points(n)) vertices.emplace_back(point, 0.0, 0);
  return vertices;
}

// A list-holding figure whose counted list has n items.
struct CountCase {
  const char* name;
  std::function<KxObjectRef<CKxFigure>(std::size_t n)> make;
  std::size_t countBytes;
  DWORD largest;
};

const CountCase kCases[] = {
    {"polyline vertices", [](std::size_t n) { return KxObjectRef<CKxFigure>(KxMakeObject<CKxPolyLine>(Vertices(n))); },
     2, 0x7FFF},
    {"polyface vertices",
     [](std::size_t n) {
       return KxObjectRef<CKxFigure>(KxMakeObject<CKxPolyFace>(Points(n), std::vector<LONG>{1, 1, 2, 3, 1}));
     },
     4, 0x7FFFFFFF},
    {"polyface face values",
     [](std::size_t n) {
       return KxObjectRef<CKxFigure>(KxMakeObject<CKxPolyFace>(Points(3), std::vector<LONG>(n, 2)));
     },
     4, 0x7FFFFFFF},
    {"polyhatch boundaries",
     [](std::size_t n) {
       auto hatch = KxMakeObject<CKxPolyHatch>();
       for (std::size_t i = 0; i < n; ++i) hatch->AppendBoundary(Vertices(3), 0, false);
       return KxObjectRef<CKxFigure>(std::move(hatch));
     },
     4, 0x7FFFFFFF},
    {"polyhatch boundary vertices",
     [](std::size_t n) {
       auto hatch = KxMakeObject<CKxPolyHatch>();
       hatch->AppendBoundary(Vertices(n), 0, false);
       return KxObjectRef<CKxFigure>(std::move(hatch));
     },
     2, 0x7FFF},
};

std::vector<std::uint8_t> Record(CKxFigure& figure, const Form& form) {
  return StoreBytes(form.setup, [&](CKxArchive& archive) {
    form.internet ? figure.SerializeInternet(archive) : figure.SerializeNative(archive);
  });
}

TEST(FileCounts, ACountPastTheRecordsBytesIsRefused) {
  constexpr std::size_t kHeld = 2;
  // Room for the reader's own small buffers and names.
  constexpr std::size_t kAllowance = 4096;
  for (const CountCase& c : kCases) {
    for (const Form& form : kForms) {
      SCOPED_TRACE(std::string(c.name) + ", " + form.name);
      const auto held = Record(*c.make(kHeld), form);
      const auto more = Record(*c.make(kHeld + 1), form);
      ASSERT_GT(more.size(), held.size());
      const std::size_t countAt =
          static_cast<std::size_t>(std::mismatch(held.begin(), held.end(), more.begin()).first - held.begin());
      const std::size_t itemBytes = more.size() - held.size();
      const std::size_t listEnd = countAt + c.countBytes + kHeld * itemBytes;
      ASSERT_LE(listEnd, held.size());
      ASSERT_EQ(kHeld, held[countAt]);

      for (const DWORD claim : {static_cast<DWORD>(kHeld + 1), c.largest}) {
        std::vector<std::uint8_t> image(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(listEnd));
        for (std::size_t i = 0; i < c.countBytes; ++i) image[countAt + i] = static_cast<std::uint8_t>(claim >> (8 * i));
        const auto read = c.make(0);
        g_largestRequest = 0;
        EXPECT_THROW(LoadBytes(form.setup, image,
                               [&](CKxArchive& archive) {
                                 g_watching = true;
                                 form.internet ? read->SerializeInternet(archive) : read->SerializeNative(archive);
                               }),
                     CArchiveException)
            << claim;
        g_watching = false;
        EXPECT_LE(g_largestRequest, kAllowance + 8 * image.size()) << claim;
      }
      // The image with its own count reads.
      const auto read = c.make(0);
      EXPECT_NO_THROW(LoadBytes(form.setup, held, [&](CKxArchive& archive) {
        form.internet ? read->SerializeInternet(archive) : read->SerializeNative(archive);
      }));
    }
  }
}

}  // namespace
