#include "core/variant/ClientArray.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/variant/VariantScalar.h"

namespace {

// The most elements any caller walks; a descriptor claiming more is damaged.
constexpr std::size_t kMaxElements = std::size_t{1} << 28;

// Dimension dim (1-based, creation order); the descriptor lists them last first.
const SAFEARRAYBOUND& BoundOf(const SAFEARRAY* array, UINT dim) {
  const auto* bounds =
      reinterpret_cast<const SAFEARRAYBOUND*>(reinterpret_cast<const char*>(array) + offsetof(SAFEARRAY, rgsabound));
  return bounds[array->cDims - dim];
}

}  // namespace

ULONG KxArrayElementSize(VARTYPE vt) { return SafeArrayElementSize(vt); }

std::optional<KxClientArray> KxClientArray::Open(const VARIANT& value) {
  VARIANT plain;
  if (FAILED(DereferenceVariant(value, &plain))) return std::nullopt;
  if (!(plain.vt & VT_ARRAY) || plain.parray == nullptr) return std::nullopt;
  SAFEARRAY* array = plain.parray;
  const auto claimed = static_cast<VARTYPE>(plain.vt & VT_TYPEMASK);
  VARTYPE stored = VT_EMPTY;
  if (FAILED(SafeArrayGetVartype(array, &stored)) || stored != claimed) return std::nullopt;
  const ULONG elementSize = KxArrayElementSize(claimed);
  if (elementSize == 0 || SafeArrayGetElemsize(array) != elementSize) return std::nullopt;
  const UINT dims = SafeArrayGetDim(array);
  if (dims == 0) return std::nullopt;
  std::size_t size = 1;
  for (UINT d = 1; d <= dims; ++d) {
    const SAFEARRAYBOUND& bound = BoundOf(array, d);
    // The last index must be a LONG, or index arithmetic would wrap.
    const long long upper = static_cast<long long>(bound.lLbound) + bound.cElements - 1;
    if (upper > std::numeric_limits<LONG>::max()) return std::nullopt;
    const std::size_t count = bound.cElements;
    if (count != 0 && size > kMaxElements / count) return std::nullopt;
    size *= count;
  }
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) return std::nullopt;
  if (data == nullptr && size != 0) {
    SafeArrayUnaccessData(array);
    return std::nullopt;
  }
  return KxClientArray(array, claimed, size);
}

KxClientArray::KxClientArray(SAFEARRAY* array, VARTYPE elementType, std::size_t size)
    : m_array(array), m_elementType(elementType), m_size(size) {}

KxClientArray::KxClientArray(KxClientArray&& other) noexcept
    : m_array(other.m_array),
      m_elementType(other.m_elementType),
      m_size(other.m_size),
      m_locked(std::exchange(other.m_locked, false)) {}

KxClientArray::~KxClientArray() {
  if (m_locked) SafeArrayUnaccessData(m_array);
}

ULONG KxClientArray::Count(UINT dim) const {
  if (dim < 1 || dim > Dims()) return 0;
  return BoundOf(m_array, dim).cElements;
}

LONG KxClientArray::LowerBound(UINT dim) const {
  if (dim < 1 || dim > Dims()) return 0;
  return BoundOf(m_array, dim).lLbound;
}

const void* KxClientArray::At(std::size_t index) const {
  if (index >= m_size) return nullptr;
  return static_cast<const char*>(m_array->pvData) + index * m_array->cbElements;
}

const void* KxClientArray::At2(std::size_t row, std::size_t column) const {
  if (Dims() != 2) return nullptr;
  const std::size_t rows = Count(1);
  if (row >= rows || column >= Count(2)) return nullptr;
  return At(row + column * rows);
}

namespace {

template <class Number>
double NumberIn(const void* element) {
  return *static_cast<const Number*>(element);
}

// The numeric element types and how each element reads as a double.
struct NumberElement {
  VARTYPE vt;
  double (*read)(const void* element);
};
constexpr NumberElement kNumberElements[] = {
    {VT_R8, NumberIn<double>}, {VT_R4, NumberIn<float>}, {VT_I2, NumberIn<SHORT>}, {VT_I4, NumberIn<LONG>}};

bool ElementAsNumber(VARTYPE vt, const void* element, double& out) {
  out = 0.0;
  if (element == nullptr) return false;
  if (vt == VT_VARIANT) return VariantToDouble(*static_cast<const VARIANT*>(element), out);
  for (const NumberElement& number : kNumberElements) {
    if (number.vt != vt) continue;
    out = number.read(element);
    return true;
  }
  return false;
}

}  // namespace

bool KxClientArray::NumberAt(std::size_t index, double& out) const {
  return ElementAsNumber(m_elementType, At(index), out);
}

bool KxClientArray::NumberAt2(std::size_t row, std::size_t column, double& out) const {
  return ElementAsNumber(m_elementType, At2(row, column), out);
}
