#pragma once

// CArray: a growable array of values with the classic member set, and the
// typed arrays built on it. Indexes are INT_PTR; an index outside the array
// (or a negative size or count) raises CInvalidArgException, a size the
// machine cannot hold CMemoryException. Unlike the lists, arrays are values:
// copying one copies its elements.

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/mfc/Exception.h"
#include "platform/mfc/Object.h"
#include "platform/win32/Types.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray&) = default;
  CArray(CArray&&) noexcept = default;
  CArray& operator=(const CArray&) = default;
  CArray& operator=(CArray&&) noexcept = default;
  ~CArray() override = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }

  // New elements are value-initialised (zero for numbers and pointers). The
  // growth step is accepted for the callers' sake; storage grows geometrically.
  void SetSize(INT_PTR newSize, INT_PTR /*growBy*/ = -1) {
    if (newSize < 0) AfxThrowInvalidArgException();
    AfxGrowing([&] { m_data.resize(static_cast<std::size_t>(newSize)); });
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() {
    m_data.clear();
    m_data.shrink_to_fit();
  }

  const TYPE& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
  TYPE& GetAt(INT_PTR index) { return m_data[Checked(index)]; }
  void SetAt(INT_PTR index, ARG_TYPE value) { m_data[Checked(index)] = value; }
  const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
  TYPE& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
  const TYPE& operator[](INT_PTR index) const { return m_data[Checked(index)]; }
  TYPE& operator[](INT_PTR index) { return m_data[Checked(index)]; }

  // Null for an empty array.
  const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
  TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

  // Sets the element, growing the array when index lies past the end.
  void SetAtGrow(INT_PTR index, ARG_TYPE value) {
    if (index < 0) AfxThrowInvalidArgException();
    TYPE copy(value);  // value may be an element that growing moves
    if (index >= GetSize()) SetSize(index + 1);
    m_data[static_cast<std::size_t>(index)] = std::move(copy);
  }

  INT_PTR Add(ARG_TYPE value) {
    AfxGrowing([&] { m_data.push_back(value); });
    return GetUpperBound();
  }

  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& source) {
    const INT_PTR first = GetSize();
    if (&source == this) {
      const std::vector<TYPE> copy(m_data);
      AfxGrowing([&] { m_data.insert(m_data.end(), copy.begin(), copy.end()); });
    } else {
      AfxGrowing([&] { m_data.insert(m_data.end(), source.m_data.begin(), source.m_data.end()); });
    }
    return first;
  }

  void Copy(const CArray& source) {
    if (&source != this) AfxGrowing([&] { m_data = source.m_data; });
  }

  // Inserting past the end first grows the array to index.
  void InsertAt(INT_PTR index, ARG_TYPE value, INT_PTR count = 1) {
    if (index < 0 || count < 0) AfxThrowInvalidArgException();
    TYPE copy(value);
    if (index > GetSize()) SetSize(index);
    AfxGrowing([&] { m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), copy); });
  }

  void InsertAt(INT_PTR startIndex, const CArray* source) {
    if (!source || startIndex < 0) AfxThrowInvalidArgException();
    const std::vector<TYPE> copy(source->m_data);
    if (startIndex > GetSize()) SetSize(startIndex);
    AfxGrowing([&] { m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end()); });
  }

  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || count > GetSize() - index) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
  }

  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

 private:
  std::size_t Checked(INT_PTR index) const {
    if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<std::size_t>(index);
  }

  std::vector<TYPE> m_data;
};

// The typed arrays of the original class library, as thin classes so that
// they can be forward-declared.
class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};
