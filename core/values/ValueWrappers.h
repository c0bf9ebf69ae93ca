#pragma once

// The creatable forms of the value objects, for clients that make them
// through COM by ProgID or CLSID (see KxWrappedObject).

#include "core/automation/WrappedObject.h"
#include "core/values/MatrixValue.h"
#include "core/values/PointListValue.h"
#include "core/values/PointValue.h"

class C_xyz : public KxWrappedObject<Ckxxyz, kxxyz> {
  DECLARE_DYNCREATE(C_xyz)
};

class C_xyzlist : public KxWrappedObject<Ckxxyzlist, kxxyzlist> {
  DECLARE_DYNCREATE(C_xyzlist)
};

class C_matrix : public KxWrappedObject<Ckxmatrix, kxmatrix> {
  DECLARE_DYNCREATE(C_matrix)
};
