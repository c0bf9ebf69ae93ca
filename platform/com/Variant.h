#pragma once

// The tagged value of the automation boundary. Type numbers are the
// platform's, since clients and stored type information use them.

#include <string_view>
#include <utility>

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/win32/Types.h"

using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;
using DATE = double;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Currency: a 64-bit integer scaled by 10000.
struct CY {
  LONGLONG int64;
};

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0x0FFF,
};

struct SAFEARRAY;

// Default construction gives VT_EMPTY with a zero payload, so a VARIANT that
// was never passed to VariantInit is still safe to clear.
struct tagVARIANT {
  VARTYPE vt = VT_EMPTY;
  WORD wReserved1 = 0;
  WORD wReserved2 = 0;
  WORD wReserved3 = 0;
  union {
    LONGLONG llVal = 0;
    LONG lVal;
    BYTE bVal;
    SHORT iVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    CY cyVal;
    DATE date;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
    char cVal;
    USHORT uiVal;
    ULONG ulVal;
    ULONGLONG ullVal;
    INT intVal;
    UINT uintVal;
    BYTE* pbVal;
    SHORT* piVal;
    LONG* plVal;
    LONGLONG* pllVal;
    float* pfltVal;
    double* pdblVal;
    VARIANT_BOOL* pboolVal;
    SCODE* pscode;
    CY* pcyVal;
    DATE* pdate;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    SAFEARRAY** pparray;
    tagVARIANT* pvarVal;
    void* byref;
    char* pcVal;
    USHORT* puiVal;
    ULONG* pulVal;
    ULONGLONG* pullVal;
    INT* pintVal;
    UINT* puintVal;
  };
};

using VARIANT = tagVARIANT;
using VARIANTARG = tagVARIANT;
using LPVARIANT = VARIANT*;

// True when vt is a type a VARIANT may carry (a plain value, a reference to
// one, or an array of a storable element type).
bool IsValidVariantType(VARTYPE vt);
// *value := the VARIANT source refers to, following by-reference VARIANTs to a
// bounded depth; the result shares source's payload and owns nothing. A plain
// source is returned as it is. E_INVALIDARG for a null or too deep reference.
HRESULT DereferenceVariant(const VARIANT& source, VARIANT* value);
// dest cleared and given value, which owns its payload and now belongs to
// dest; when dest does not clear, value is freed and dest left as it was.
// dest may be what value was made from: value must stand on its own.
HRESULT ReplaceVariant(VARIANTARG* dest, VARIANT& value);

// Flags of VariantChangeType. Only VARIANT_NOVALUEPROP changes anything here:
// without it an object converts through its default (DISPID_VALUE) property.
inline constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;

void VariantInit(VARIANTARG* v);
// Frees what v owns (string, interface reference, array) and leaves VT_EMPTY.
// By-reference values own nothing. DISP_E_ARRAYISLOCKED leaves v unchanged.
HRESULT VariantClear(VARIANTARG* v);
// dest := a deep copy of source (new strings and arrays, interfaces AddRef'd);
// dest is cleared first. A by-reference source is copied as the reference.
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* source);
// As VariantCopy, but a by-reference source gives a copy of the value it refers to.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANTARG* source);

// Converts source (followed through one reference) into type vt and stores the
// result in dest, which may be source itself. dest is cleared only on success.
// Conversions among EMPTY, I1, I2, I4, I8, INT, UI1, UI2, UI4, UI8, UINT, R4,
// R8, CY, BOOL and BSTR (DATE converts as its number):
// - to an integer type numbers round half to even; a value out of range is
//   DISP_E_OVERFLOW;
// - BOOL true is VARIANT_TRUE (-1); a number is true when it is not 0;
// - numbers become text in the "C" locale (15 significant digits for R8, 7 for
//   R4, "1E+20" style exponents), whatever the process locale; text becomes a
//   number the same way, surrounding blanks allowed; other text is
//   DISP_E_TYPEMISMATCH;
// - BOOL becomes "True" or "False"; text "True"/"False" (any case) or a number
//   becomes a BOOL;
// - NULL, ERROR, arrays and objects convert only to their own kind, except that
//   an object converts through its DISPID_VALUE property unless
//   VARIANT_NOVALUEPROP is given.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt);
HRESULT VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* source, LCID lcid, USHORT flags, VARTYPE vt);

// The scalar conversions used by the array helpers; the same rules as above.
HRESULT VarR8FromI2(SHORT in, double* out);
HRESULT VarR8FromI4(LONG in, double* out);
HRESULT VarR8FromR4(float in, double* out);
HRESULT VarR8FromCy(CY in, double* out);
HRESULT VarI4FromR8(double in, LONG* out);
HRESULT VarI2FromR8(double in, SHORT* out);
HRESULT VarCyFromR8(double in, CY* out);

// Owns one VARIANT: cleared on destruction, deep-copied on copy.
class CVariant {
 public:
  CVariant() = default;
  CVariant(const CVariant& other) { VariantCopy(&m_var, &other.m_var); }
  CVariant(CVariant&& other) noexcept : m_var(std::exchange(other.m_var, VARIANT{})) {}
  CVariant& operator=(const CVariant& other) {
    if (this != &other) VariantCopy(&m_var, &other.m_var);
    return *this;
  }
  CVariant& operator=(CVariant&& other) noexcept {
    std::swap(m_var, other.m_var);
    return *this;
  }
  ~CVariant() { VariantClear(&m_var); }

  explicit CVariant(const VARIANT& source) { VariantCopy(&m_var, &source); }
  explicit CVariant(SHORT value) { Set(VT_I2).iVal = value; }
  explicit CVariant(LONG value) { Set(VT_I4).lVal = value; }
  explicit CVariant(float value) { Set(VT_R4).fltVal = value; }
  explicit CVariant(double value) { Set(VT_R8).dblVal = value; }
  explicit CVariant(BYTE value) { Set(VT_UI1).bVal = value; }
  explicit CVariant(bool value) { Set(VT_BOOL).boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
  explicit CVariant(std::u16string_view text) { Set(VT_BSTR).bstrVal = CBstr(text).Detach(); }
  explicit CVariant(const char16_t* text) : CVariant(std::u16string_view(text ? text : u"")) {}
  // Narrow text would otherwise become a bool.
  CVariant(const char*) = delete;
  // Both hold their own reference on the object.
  explicit CVariant(IDispatch* object) {
    Set(VT_DISPATCH).pdispVal = object;
    if (object) object->AddRef();
  }
  explicit CVariant(IUnknown* object) {
    Set(VT_UNKNOWN).punkVal = object;
    if (object) object->AddRef();
  }

  // Takes over a VARIANT (the source is left empty) or an array.
  static CVariant Attach(VARIANT& source) {
    CVariant owner;
    owner.m_var = std::exchange(source, VARIANT{});
    return owner;
  }
  static CVariant AttachArray(SAFEARRAY* array, VARTYPE elementType) {
    CVariant owner;
    owner.m_var.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
    owner.m_var.parray = array;
    return owner;
  }
  // Moves the value into an out parameter, which must not hold anything.
  void Detach(VARIANT* target) noexcept { *target = std::exchange(m_var, VARIANT{}); }

  HRESULT ChangeType(VARTYPE vt, USHORT flags = 0) { return VariantChangeType(&m_var, &m_var, flags, vt); }
  HRESULT Clear() { return VariantClear(&m_var); }

  VARTYPE vt() const noexcept { return m_var.vt; }
  const VARIANT& get() const noexcept { return m_var; }
  VARIANT* ptr() noexcept { return &m_var; }
  // Clears the value and exposes it for a function that fills it.
  VARIANT* out() {
    VariantClear(&m_var);
    return &m_var;
  }

 private:
  VARIANT& Set(VARTYPE vt) {
    m_var.vt = vt;
    return m_var;
  }

  VARIANT m_var;
};
