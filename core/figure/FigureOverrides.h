#pragma once

// The groups of the figure contract (Figure.h) that entity kinds answer for
// themselves, each declared once here and named in a kind's public part:
//
//   // GetArea: the sector, whatever the fill.
//   KX_FIGURE_GEOMETRY_OVERRIDES;
//
// What is particular to a kind's answers stands in the comment above the
// group, member by member; what each member means is said in Figure.h.

#include <memory>
#include <vector>

#include "core/figure/Figure.h"

// What every kind with a shape answers: the clip test, its box and whether
// the box reads the figure alone, the transform, length and area, grips and
// object snaps.
#define KX_FIGURE_GEOMETRY_OVERRIDES                                                                               \
  BOOL IsInsideClip(const KxMatrix* matrix) override;                                                              \
  int GetExtents(C_extents& box, BOOL filter) override;                                                            \
  bool MeasuresAlone() const override;                                                                             \
  void Transformby(const KxMatrix& m, int flag) override;                                                          \
  double GetLength() override;                                                                                     \
  double GetArea() override;                                                                                       \
  void GetGripPoints(std::vector<CKxDoublePoint>& points) override;                                                \
  bool GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference, int part, \
                      PointList& points) override

// What a kind with a length answers along it: the point at a distance from
// its start and the distance of a point.
#define KX_FIGURE_DISTANCE_OVERRIDES                               \
  BOOL GetPointAtDist(double distance, KxPoint3d& point) override; \
  BOOL GetDistAtPoint(const KxPoint3d& point, double& distance) override

// The records of a kind that writes its own (its records carry lists): the
// native and internet records and the undo record, with the figure's other
// undo overloads, which these declarations would otherwise hide.
#define KX_FIGURE_RECORD_OVERRIDES                      \
  void SerializeNative(CKxArchive& archive) override;   \
  void SerializeInternet(CKxArchive& archive) override; \
  using CKxFigure::ReadUndo;                            \
  using CKxFigure::SaveUndo;                            \
  LONG SaveUndo(CUndo* undo, int mode) override;        \
  bool ReadUndo(CUndo* undo, int mode) override
