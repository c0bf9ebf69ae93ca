#pragma once

// The polygon scan's common case: a few edges within a modest range. Every
// active edge steps each row by the same exact arithmetic as the general
// sweep, without branches, which costs less than finding the rows where
// crossings move; nothing is allocated. The sweep is a template on its sink
// so that a sink's row work joins the row loop.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/region/SweepRow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

// An edge holding xi - 0.5 as the general sweep's edges do, in 32 bits.
struct KxFewEdge {
  std::int32_t boundary;  // ceil(xi - 0.5): the first pixel at or right of the crossing
  std::int32_t rest;      // boundary * d - n, in [0, d)
  std::int32_t whole;     // floor(step / d)
  std::int32_t part;      // step - whole * d, in [0, d)
  std::int32_t d;
  LONG top;
  LONG bottom;
  int direction;  // +1 downwards, -1 upwards
};

class KxFewEdgeSweep {
 public:
  static constexpr std::size_t kMaxEdges = 16;

  // Whether the points make few enough edges, within the range; the sweep's
  // work is then bounded by the range's height.
  static bool Fits(std::span<const POINT> points);

  // The edges of valid input that fits.
  KxFewEdgeSweep(std::span<const POINT> points, std::span<const INT> counts);

  // KxPolygonScanner::Scan, one row at a time: sink.Rows(y, y + 1, xs).
  template <class Sink>
  bool Run(int fillMode, Sink& sink) const;

 private:
  // The active edges in order of boundary, a column a field: the column of
  // boundaries is the row's list of xs whenever it rises strictly. Rows step
  // four lanes at a time; the lanes past the live ones in the last four are
  // zero, which steps to zero.
  struct Active {
    static constexpr std::size_t kLanes = 4;
    using Quad = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t)), may_alias));

    alignas(sizeof(Quad)) std::array<LONG, kMaxEdges> boundary;
    alignas(sizeof(Quad)) std::array<std::int32_t, kMaxEdges> rest;
    alignas(sizeof(Quad)) std::array<std::int32_t, kMaxEdges> whole;
    alignas(sizeof(Quad)) std::array<std::int32_t, kMaxEdges> part;
    alignas(sizeof(Quad)) std::array<std::int32_t, kMaxEdges> d;
    std::array<LONG, kMaxEdges> bottom;
    std::array<int, kMaxEdges> direction;
    std::size_t live = 0;

    KxFewEdge Lane(std::size_t i) const;
    void SetLane(std::size_t i, const KxFewEdge& edge);
    void Add(const KxFewEdge& edge);
    // Drops the edges that end at row y.
    void DropEnded(LONG y);
    void Sort();
    LONG FirstBottom() const;

    // Every edge down one row. rest - part lies in (-d, d), so one borrow at most.
    void Step() {
      for (std::size_t i = 0; i < live; i += kLanes) {
        Quad& b = Lanes(boundary, i);
        Quad& r = Lanes(rest, i);
        b += Lanes(whole, i);
        r -= Lanes(part, i);
        const Quad borrow = r >> 31;  // -1 where rest fell below 0
        r += Lanes(d, i) & borrow;
        b -= borrow;
      }
    }

    static Quad& Lanes(std::array<std::int32_t, kMaxEdges>& column, std::size_t i) {
      return *reinterpret_cast<Quad*>(column.data() + i);
    }

    bool Sorted() const {
      for (std::size_t i = 1; i < live; ++i)
        if (boundary[i] < boundary[i - 1]) return false;
      return true;
    }

    // No two boundaries equal or out of order: under ALTERNATE the spans are
    // then the boundaries as they stand.
    bool RisesStrictly() const {
      for (std::size_t i = 1; i < live; ++i)
        if (boundary[i] <= boundary[i - 1]) return false;
      return true;
    }

    // The row's xs, in xs or in place; sorts first when need be.
    std::span<const LONG> Spans(int fillMode, LONG* xs) {
      if (fillMode == ALTERNATE && live % 2 == 0 && RisesStrictly()) return {boundary.data(), live};
      if (!Sorted()) Sort();
      const std::size_t n = KxSpansOfRow(
          live, [&](std::size_t i) { return boundary[i]; }, [&](std::size_t i) { return direction[i]; }, fillMode, xs);
      return {xs, n};
    }
  };

  std::array<KxFewEdge, kMaxEdges> pending_;  // by top
  std::size_t count_ = 0;
};

// The sweep runs from one event (an edge starting or ending) to the next
// without looking at the edges' ends.
template <class Sink>
bool KxFewEdgeSweep::Run(int fillMode, Sink& sink) const {
  Active active;
  std::array<LONG, kMaxEdges> xs;
  std::size_t next = 0;
  LONG y = 0;
  while (next < count_ || active.live > 0) {
    if (active.live == 0) y = pending_[next].top;
    for (; next < count_ && pending_[next].top == y; ++next) active.Add(pending_[next]);
    // Rows [y, event) neither start nor end an edge.
    const LONG event =
        std::min(next < count_ ? pending_[next].top : std::numeric_limits<LONG>::max(), active.FirstBottom());
    for (;;) {
      if (!sink.Rows(y, y + 1, active.Spans(fillMode, xs.data()))) return true;
      active.Step();
      if (++y == event) break;
    }
    active.DropEnded(y);
  }
  return true;
}
