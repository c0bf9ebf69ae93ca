#pragma once

// kxLine: the line's nested interface object. The figure's members come
// from the entity part; StartPoint and EndPoint are the line's own.

#include "entities/common/EntityInterfacePart.h"
#include "typelib/generated/line.h"

class CKxLine;

class XinterfaceKxLine final : public KxEntityInterfacePart<kxLine> {
 public:
  explicit XinterfaceKxLine(CKxLine& line);

  // A value that is no point changes nothing and still answers S_OK.
  HRESULT get_StartPoint(VARIANT* StartPoint) override;
  HRESULT put_StartPoint(VARIANT StartPoint) override;
  HRESULT get_EndPoint(VARIANT* EndPoint) override;
  HRESULT put_EndPoint(VARIANT EndPoint) override;

 private:
  CKxLine& m_line;
};
