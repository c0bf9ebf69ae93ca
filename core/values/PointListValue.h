#pragma once

// Ckxxyzlist: an ordered list of points. The list holds one reference on each
// point, and it holds only points of this module, so its members can read them.

#include <vector>

#include "core/values/PointValue.h"
#include "core/values/ValueObject.h"
#include "typelib/generated/values.h"

class Ckxxyzlist : public KxValueObject<Ckxxyzlist, kxxyzlist> {
 public:
  // A new empty list with one reference for the caller.
  static Ckxxyzlist* Create();

  // The most points Count put grows a list to; a larger count is refused
  // rather than filling memory.
  static constexpr LONG kMaxGrownCount = 1 << 20;

  // Index beyond the end: the last point; below 0 or an empty list: null.
  HRESULT get_Item(LONG Index, kxxyz** Item) override;
  // E_INVALIDARG for a point that is not this module's.
  HRESULT put_Item(LONG Index, kxxyz* point) override;
  HRESULT get__NewEnum(IUnknown** _NewEnum) override;
  HRESULT get_Count(LONG* Count) override;
  HRESULT put_Count(LONG Count) override;
  HRESULT Add(double x, double y, double z, kxxyz** point) override;
  // retvalue is false also on success. S_OK and nothing added for an object
  // that is no point; E_INVALIDARG for a point of another implementation.
  HRESULT AddItem(IDispatch* Object, VARIANT_BOOL* retvalue) override;
  HRESULT RemoveAll() override;
  HRESULT get_Value(VARIANT* Value) override;
  HRESULT put_Value(VARIANT Value) override;
  HRESULT Transformby(IDispatch* mat) override;

  std::size_t Size() const { return m_points.size(); }
  const Ckxxyz& At(std::size_t i) const { return *m_points.at(i); }

 protected:
  Ckxxyzlist() = default;
  ~Ckxxyzlist() override;

 private:
  // Position Index refers to: min(Index, Count - 1), -1 when none.
  long long PositionOf(LONG index) const;
  void Append(Ckxxyz* point);  // takes over one reference

  std::vector<Ckxxyz*> m_points;  // one reference each
};
