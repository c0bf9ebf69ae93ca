#include "core/values/PointListValue.h"

#include <algorithm>

#include "core/values/MatrixValue.h"
#include "core/variant/EnumVariant.h"
#include "core/variant/OleArrays.h"
#include "core/variant/PointVariants.h"
#include "platform/com/ComRef.h"
#include "platform/com/SafeArray.h"

Ckxxyzlist* Ckxxyzlist::Create() { return new Ckxxyzlist; }

Ckxxyzlist::~Ckxxyzlist() { RemoveAll(); }

long long Ckxxyzlist::PositionOf(LONG index) const {
  return std::min<long long>(index, static_cast<long long>(m_points.size()) - 1);
}

void Ckxxyzlist::Append(Ckxxyz* point) {
  // Given back when the list cannot grow.
  KxComRef<Ckxxyz> held = KxComRef<Ckxxyz>::Attach(point);
  m_points.push_back(point);
  held.Detach();
}

HRESULT Ckxxyzlist::get_Item(LONG Index, kxxyz** Item) {
  if (Item == nullptr) return E_POINTER;
  *Item = nullptr;
  const long long i = PositionOf(Index);
  if (i < 0) return S_OK;
  Ckxxyz* point = m_points[static_cast<std::size_t>(i)];
  point->AddRef();
  *Item = point;
  return S_OK;
}

HRESULT Ckxxyzlist::put_Item(LONG Index, kxxyz* point) {
  if (point == nullptr) return S_OK;
  Ckxxyz* ours = Ckxxyz::FromUnknown(point);
  if (ours == nullptr) return E_INVALIDARG;
  const long long i = PositionOf(Index);
  if (i < 0) return S_OK;
  Ckxxyz*& slot = m_points[static_cast<std::size_t>(i)];
  ours->AddRef();  // before the release, in case it is the same point
  slot->Release();
  slot = ours;
  return S_OK;
}

HRESULT Ckxxyzlist::get__NewEnum(IUnknown** _NewEnum) {
  return KxGuardedMember([&]() -> HRESULT {
    return KxEnumerate(
        static_cast<ULONG>(m_points.size()),
        [&](ULONG i, CVariant& item) {
          item = CVariant(static_cast<IDispatch*>(m_points[i]));
          return S_OK;
        },
        _NewEnum);
  });
}

HRESULT Ckxxyzlist::get_Count(LONG* Count) {
  if (Count == nullptr) return E_POINTER;
  *Count = static_cast<LONG>(m_points.size());
  return S_OK;
}

HRESULT Ckxxyzlist::put_Count(LONG Count) {
  return KxGuardedMember([&]() -> HRESULT {
    const auto n = static_cast<std::size_t>(std::max<LONG>(Count, 0));
    if (n > m_points.size() && Count > kMaxGrownCount) return E_INVALIDARG;
    while (m_points.size() > n) {
      m_points.back()->Release();
      m_points.pop_back();
    }
    m_points.reserve(n);
    while (m_points.size() < n) Append(Ckxxyz::Create());
    return S_OK;
  });
}

HRESULT Ckxxyzlist::Add(double x, double y, double z, kxxyz** point) {
  return KxGuardedMember([&]() -> HRESULT {
    if (point != nullptr) *point = nullptr;
    Ckxxyz* created = Ckxxyz::Create(x, y, z);
    // In the list first: a list that cannot grow hands out no point.
    Append(created);
    if (point != nullptr) {
      created->AddRef();
      *point = created;
    }
    return S_OK;
  });
}

HRESULT Ckxxyzlist::AddItem(IDispatch* Object, VARIANT_BOOL* retvalue) {
  return KxGuardedMember([&]() -> HRESULT {
    if (retvalue != nullptr) *retvalue = VARIANT_FALSE;
    if (Object == nullptr) return S_OK;
    // An object that is no point is simply not taken; one that claims to be a
    // point but is not one of ours cannot be read, and is refused.
    kxxyz* asked = nullptr;
    if (FAILED(Object->QueryInterface(KxInterfaceTraits<kxxyz>::kDescribed, reinterpret_cast<void**>(&asked)))) {
      return S_OK;
    }
    if (KxComRef<kxxyz>::Attach(asked).get() == nullptr) return S_OK;
    Ckxxyz* ours = Ckxxyz::FromUnknown(Object);
    if (ours == nullptr) return E_INVALIDARG;
    ours->AddRef();
    Append(ours);
    return S_OK;
  });
}

HRESULT Ckxxyzlist::RemoveAll() {
  std::vector<Ckxxyz*> dropped;
  dropped.swap(m_points);
  for (Ckxxyz* point : dropped) point->Release();
  return S_OK;
}

HRESULT Ckxxyzlist::get_Value(VARIANT* Value) {
  return KxGuardedMember([&]() -> HRESULT {
    if (Value == nullptr) return E_POINTER;
    VariantInit(Value);
    std::vector<KxPoint3d> points;
    points.reserve(m_points.size());
    for (const Ckxxyz* point : m_points) points.push_back(point->Point());
    return PointsToVariant(points.data(), points.size(), *Value) ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT Ckxxyzlist::put_Value(VARIANT Value) {
  return KxGuardedMember([&]() -> HRESULT {
    RemoveAll();
    const COlePointArray points(Value);
    m_points.reserve(static_cast<std::size_t>(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
      const COlePoint& p = points[i];
      Append(Ckxxyz::Create(p.x, p.y, p.z));
    }
    return S_OK;
  });
}

HRESULT Ckxxyzlist::Transformby(IDispatch* mat) {
  if (mat == nullptr) return S_OK;
  if (Ckxmatrix::FromUnknown(mat) == nullptr) return E_INVALIDARG;
  for (Ckxxyz* point : m_points) point->Transformby(mat);
  return S_OK;
}
