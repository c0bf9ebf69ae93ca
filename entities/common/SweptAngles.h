#pragma once

// The start and end angle of the round kinds that cover part of their curve
// (arc, ellipse): the fields, their getters and the members of the kind's
// interface. The kind's own client setters, SetStartAngle and SetEndAngle,
// say what becomes of a client's angle; its field table names the fields as
// its own: KxField<CKxArc>("StartAngle", &CKxArc::m_startAngle).

template <class Kind>
class KxSweptAngles {
 public:
  double GetStartAngle() const { return m_startAngle; }
  double GetEndAngle() const { return m_endAngle; }

  // --- the kind's interface ---------------------------------------------------------------
  double get_StartAngle() const { return m_startAngle; }
  void put_StartAngle(double angle) { static_cast<Kind&>(*this).SetStartAngle(angle); }
  double get_EndAngle() const { return m_endAngle; }
  void put_EndAngle(double angle) { static_cast<Kind&>(*this).SetEndAngle(angle); }

 protected:
  KxSweptAngles() = default;
  ~KxSweptAngles() = default;

  // Their defaults are the field table's.
  double m_startAngle;
  double m_endAngle;
};
