#pragma once

// The large drawings the benchmarks open and save: lines on ten layers, and
// the mixed drawing of the entity kinds in the shares a real drawing has
// (30% lines, 20% polylines of 4-20 vertices, 10% each arcs and circles, 5%
// each ellipses, 3D faces, points, polyface meshes, polyhatches and
// rectangles). Both are made from a fixed seed, so every run opens the same
// bytes.

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "document/DataBase.h"
#include "document/layers/LayerList.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"

namespace quarn::bench {

inline constexpr int kDrawingLayerCount = 10;

inline std::vector<CString> AddDrawingLayers(CQUARNDataBase& document) {
  std::vector<CString> layers;
  for (int i = 0; i < kDrawingLayerCount; ++i) {
    layers.push_back(CString::FromUtf8("LAYER" + std::to_string(i)));
    document.GetLayers().Add(layers.back());
  }
  return layers;
}

inline void AddToModel(CQUARNDataBase& document, CKxFigure* figure, const CString& layer) {
  figure->SetDocument(&document);
  figure->SetLayerNameText(layer);
  if (!document.GetModelEntities().Add(figure)) {
    figure->ExternalRelease();
    throw std::runtime_error("entity not added");
  }
}

// count lines on a 1000-wide grid, layer by layer in turn.
inline void BuildLineDrawing(CQUARNDataBase& document, int count) {
  document.NewDocument(true, false, false);
  const std::vector<CString> layers = AddDrawingLayers(document);
  for (int i = 0; i < count; ++i) {
    const double x = i % 1000;
    const double y = i / 1000;
    AddToModel(document, new CKxLine(KxPoint3d{x, y, 0}, KxPoint3d{x + 0.5, y + 0.5, 0}),
               layers[static_cast<std::size_t>(i % kDrawingLayerCount)]);
  }
}

// One entity of the mixed drawing at (x, y); share is a number 0..99 that
// picks the kind by the shares above.
inline CKxFigure* MakeMixedEntity(int share, double x, double y, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double size = 0.2 + unit(random);
  if (share < 30) return new CKxLine(KxPoint3d{x, y, 0}, KxPoint3d{x + size, y + unit(random), 0});
  if (share < 50) {
    std::vector<PlineVertex> vertices(4 + random() % 17);
    for (std::size_t v = 0; v < vertices.size(); ++v) {
      vertices[v] = PlineVertex(x + 0.1 * static_cast<double>(v), y + size * unit(random), 0, v % 5 == 1 ? 0.3 : 0);
    }
    return new CKxPolyLine(std::move(vertices), random() % 2 ? kKxPlineClosed : kKxPlineOpen);
  }
  if (share < 60) return new CKxArc(KxPoint3d{x, y, 0}, size, unit(random) * 6.0, unit(random) * 6.0);
  if (share < 70) return new CKxCircle(KxPoint3d{x, y, 0}, size);
  if (share < 75) {
    auto* ellipse = new CKxEllipse;
    ellipse->SetCenterValue(KxPoint3d{x, y, 0});
    ellipse->SetAxesValue(unit(random) * 3.0, size, size * 0.5);
    ellipse->SetAnglesValue(0, unit(random) * 6.0);
    return ellipse;
  }
  if (share < 80) {
    return new CKx3DFace({KxPoint3d{x, y, 0}, {x + size, y, 0}, {x + size, y + size, 0.5}, {x, y + size, 0}});
  }
  if (share < 85) return new CKxPoint(KxPoint3d{x, y, unit(random)});
  if (share < 90) {
    static constexpr LONG kGridFaces[] = {1, 2, 5, 4, 256, 2, 3, 6, 5, 1, 4, 5, 8, 7, 3, 5, 6, 9, 8, 256};
    std::vector<KxPoint3d> grid;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) grid.push_back({x + 0.3 * column, y + 0.3 * row, unit(random)});
    }
    return new CKxPolyFace(grid, kGridFaces);
  }
  if (share < 95) {
    auto* hatch = new CKxPolyHatch;
    hatch->AppendBoundary({PlineVertex(x, y, 0, 0), PlineVertex(x + size, y, 0, 0),
                           PlineVertex(x + size, y + size, 0, 0), PlineVertex(x, y + size, 0, 0)},
                          0, true);
    return hatch;
  }
  auto* rect = new CKxRect(KxPoint3d{x, y, 0}, size, size * 0.6);
  rect->SetRotationValue(unit(random));
  return rect;
}

inline void BuildMixedDrawing(CQUARNDataBase& document, int count) {
  document.NewDocument(true, false, false);
  const std::vector<CString> layers = AddDrawingLayers(document);
  std::mt19937 random(20261229);
  for (int i = 0; i < count; ++i) {
    CKxFigure* figure = MakeMixedEntity(static_cast<int>(random() % 100), i % 1000, i / 1000, random);
    AddToModel(document, figure, layers[static_cast<std::size_t>(i % kDrawingLayerCount)]);
  }
}

}  // namespace quarn::bench
