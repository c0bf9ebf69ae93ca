/*
 * Passes automation reads and writes of the two end points straight to the CKxLine given at
 * construction. Only a reference to that line is held, so the line must outlive this object.
 */
#include "entities/line/LineInterface.h"

#include "core/figure/automation/FigureInterfaceMembers.h"
#include "entities/line/Line.h"

template class KxFigureInterfacePart<kxLine>;

XinterfaceKxLine::XinterfaceKxLine(CKxLine& line) : KxEntityInterfacePart<kxLine>(line, line, IID_kxLine), m_line(line) {}

HRESULT XinterfaceKxLine::get_StartPoint(VARIANT* out) {
  if (!out) return E_POINTER;
  m_line.GetStartPoint(*out);
  return S_OK;
}

HRESULT XinterfaceKxLine::put_StartPoint(VARIANT point) {
  m_line.SetStartPoint(point);
  return S_OK;
}

HRESULT XinterfaceKxLine::get_EndPoint(VARIANT* out) {
  if (!out) return E_POINTER;
  m_line.GetEndPoint(*out);
  return S_OK;
}

HRESULT XinterfaceKxLine::put_EndPoint(VARIANT point) {
  m_line.SetEndPoint(point);
  return S_OK;
}
