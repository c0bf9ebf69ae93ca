#pragma once

// Scan conversion of polygons of integer vertices into runs of rows that hold
// the same spans: the one pixel rule that polygon regions and polygon fills
// share, so a fill walks exactly the pixels of the polygon's region without
// building it.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/region/FewEdgeSweep.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

// Receives the scan top to bottom.
class KxPolygonRowsSink {
 public:
  // Rows [top, bottom) all hold the spans xs: sorted x0, x1 pairs that
  // neither overlap nor touch, possibly none. False ends the scan early.
  virtual bool Rows(LONG top, LONG bottom, std::span<const LONG> xs) = 0;

 protected:
  ~KxPolygonRowsSink() = default;
};

// Keeps its working storage from one scan to the next.
class KxPolygonScanner {
 public:
  // Bound on edge visits (active edges summed over the rows the sweep stops
  // at), so that a polygon of many long edges cannot keep the caller for ever.
  static constexpr std::uint64_t kMaxWork = std::uint64_t{1} << 28;

  KxPolygonScanner();
  ~KxPolygonScanner();
  KxPolygonScanner(const KxPolygonScanner&) = delete;
  KxPolygonScanner& operator=(const KxPolygonScanner&) = delete;

  // Whether counts describe polygons of at least 2 points each within points,
  // and fillMode is ALTERNATE or WINDING.
  static bool ValidInput(std::span<const POINT> points, std::span<const INT> counts, int fillMode);
  // Rows of at most that many spans in all, of at most that many runs of rows,
  // and within the work bound, whatever the polygons are: true when the
  // points' height times their number is at most rowsTimesPoints and the
  // height at most maxRows.
  static bool SmallEnough(std::span<const POINT> points, std::uint64_t maxRows, std::uint64_t rowsTimesPoints);

  // A pixel (x, y) is inside when its centre (x + 0.5, y + 0.5) is, under
  // ALTERNATE or WINDING; a centre on a left or top edge is in, on a right or
  // bottom edge out. False (after some rows, perhaps) when the input is not
  // valid or the work bound is reached; true when the sink ended the scan.
  template <class Sink>
  requires std::derived_from<Sink, KxPolygonRowsSink>
  bool Scan(std::span<const POINT> points, std::span<const INT> counts, int fillMode, Sink& sink) {
    const std::optional<std::span<const POINT>> used = UsedPoints(points, counts, fillMode);
    if (!used) return false;
    if (used->empty()) return true;
    if (KxFewEdgeSweep::Fits(*used)) return KxFewEdgeSweep(*used, counts).Run(fillMode, sink);
    return ScanMany(*used, counts, fillMode, sink);
  }

 private:
  // The points that counts takes up, or none when the input is not valid.
  static std::optional<std::span<const POINT>> UsedPoints(std::span<const POINT> points, std::span<const INT> counts,
                                                          int fillMode);
  // Scan for polygons that do not fit the few-edge sweep.
  bool ScanMany(std::span<const POINT> used, std::span<const INT> counts, int fillMode, KxPolygonRowsSink& sink);

  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};
