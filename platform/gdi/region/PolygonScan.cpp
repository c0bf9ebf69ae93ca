// The region of polygons: the scanner's runs of rows, made canonical.

#include "platform/gdi/region/PolygonSpans.h"
#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionBuilder.h"

namespace {

class BuilderSink final : public KxPolygonRowsSink {
 public:
  bool Rows(LONG top, LONG bottom, std::span<const LONG> xs) override {
    // Once false, ok_ stays false: returning it ends the scan before another band arrives.
    ok_ = builder_.AddBand(top, bottom, xs);
    return ok_;
  }
  bool Ok() const { return ok_; }
  KxRegionBands Take() { return builder_.Take(); }

 private:
  KxRegionBuilder builder_;
  bool ok_ = true;
};

}  // namespace

std::optional<KxRegionBands> KxRegionBands::FromPolygons(std::span<const POINT> points, std::span<const INT> counts,
                                                         int fillMode) {
  KxPolygonScanner scanner;
  BuilderSink sink;
  // Scan also returns true when the sink ended it early, so Ok() is what tells a refused band from
  // a finished scan; without it a partial region could be returned.
  if (!scanner.Scan(points, counts, fillMode, sink) || !sink.Ok()) return std::nullopt;
  return sink.Take();
}
