#include "platform/gdi/path/PathRecord.h"

void KxPathRecord::MoveTo(POINT p) { Append(p, PT_MOVETO); }
void KxPathRecord::LineTo(POINT p) { Append(p, PT_LINETO); }
void KxPathRecord::BezierTo(POINT c1, POINT c2, POINT end) {
  Append(c1, PT_BEZIERTO);
  Append(c2, PT_BEZIERTO);
  Append(end, PT_BEZIERTO);
}
void KxPathRecord::CloseFigure() {
  if (!types_.empty()) types_.back() |= PT_CLOSEFIGURE;
}
void KxPathRecord::Clear() {
  points_.clear();
  types_.clear();
}
KxPathRecord KxPathRecord::Flattened() const { return *this; }
void KxPathRecord::ToPolygons(std::vector<POINT>&, std::vector<INT>&) const {}
std::size_t KxPathRecord::FigureEnd(std::size_t) const { return points_.size(); }
void KxPathRecord::Append(POINT p, BYTE type) {
  points_.push_back(p);
  types_.push_back(type);
}
