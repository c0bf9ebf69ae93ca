#pragma once

// A SAFEARRAY that arrives from a client, checked before anything is read: the
// array's own element type must be the one the VARIANT claims, its element
// size must be that type's, and its element count must fit in memory. While
// the view lives it holds the array's data lock, so nothing can free or move
// the data under it. Elements are read only through indices checked against
// the count.

#include <cstddef>
#include <optional>

#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

class KxClientArray {
 public:
  // Follows by-reference VARIANTs. Nothing for a VARIANT that is not an array,
  // a null array, or one whose descriptor disagrees with itself or the VARIANT.
  static std::optional<KxClientArray> Open(const VARIANT& value);

  KxClientArray(const KxClientArray&) = delete;
  KxClientArray& operator=(const KxClientArray&) = delete;
  KxClientArray(KxClientArray&& other) noexcept;
  KxClientArray& operator=(KxClientArray&&) = delete;
  ~KxClientArray();

  VARTYPE ElementType() const { return m_elementType; }
  UINT Dims() const { return m_array->cDims; }
  // dim is 1-based, in creation order; 0 for a dimension the array lacks.
  ULONG Count(UINT dim) const;
  LONG LowerBound(UINT dim) const;
  // All elements.
  std::size_t Size() const { return m_size; }
  SAFEARRAY* Array() const { return m_array; }

  // Element index in memory order (the first dimension varies fastest);
  // null outside the array.
  const void* At(std::size_t index) const;
  // Element (row, column) of a two-dimensional array, both counted from 0 from
  // the lower bounds; null outside the array.
  const void* At2(std::size_t row, std::size_t column) const;

  // The element as a number: R8, R4, I2, I4 widened, VARIANT elements through
  // VariantToDouble; false for other types or an index outside the array.
  bool NumberAt(std::size_t index, double& out) const;
  bool NumberAt2(std::size_t row, std::size_t column, double& out) const;

 private:
  KxClientArray(SAFEARRAY* array, VARTYPE elementType, std::size_t size);

  SAFEARRAY* m_array;
  VARTYPE m_elementType;
  std::size_t m_size;
  bool m_locked = true;
};

// Bytes of one element of type vt in an array; 0 for a type arrays cannot hold.
ULONG KxArrayElementSize(VARTYPE vt);
