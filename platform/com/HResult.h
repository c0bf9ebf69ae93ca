/*
 * Defines the status codes and the functions that build and take them apart. A code packs a
 * severity in bit 31, a facility in bits 16 to 28 and a number in the low 16 bits. Because
 * severity is the sign bit of a signed value, the success and failure tests are plain comparisons
 * with zero. Everything is constexpr, so codes can be used in constant expressions such as case
 * labels.
 */
#pragma once

// Status codes of the automation boundary. The numeric values are the
// platform's, so codes handed to or received from clients keep their meaning.

#include "platform/win32/Types.h"

using HRESULT = LONG;
using SCODE = LONG;

inline constexpr LONG SEVERITY_SUCCESS = 0;
inline constexpr LONG SEVERITY_ERROR = 1;
inline constexpr LONG FACILITY_NULL = 0;
inline constexpr LONG FACILITY_RPC = 1;
inline constexpr LONG FACILITY_DISPATCH = 2;
inline constexpr LONG FACILITY_STORAGE = 3;
inline constexpr LONG FACILITY_ITF = 4;
inline constexpr LONG FACILITY_WIN32 = 7;

// Holds for S_FALSE as well, so a caller that must tell the two successes apart compares with
// S_OK.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

constexpr HRESULT MAKE_HRESULT(unsigned long severity, unsigned long facility, unsigned long code) {
  // Facility and code are masked so that neither spills into its neighbour: severity 1, facility
  // 7, code 5 gives 0x80070005, the value of E_ACCESSDENIED.
  return static_cast<HRESULT>(static_cast<DWORD>((severity << 31) | ((facility & 0x1FFFu) << 16) | (code & 0xFFFFu)));
}
constexpr LONG HRESULT_CODE(HRESULT hr) { return hr & 0xFFFF; }
// Shifting a negative code copies the sign bit downwards; the mask removes those copies along with
// the severity.
constexpr LONG HRESULT_FACILITY(HRESULT hr) { return (hr >> 16) & 0x1FFF; }
constexpr LONG HRESULT_SEVERITY(HRESULT hr) { return (hr >> 31) & 0x1; }
// A system error number (already an HRESULT when zero or negative) as an HRESULT.
constexpr HRESULT HRESULT_FROM_WIN32(long error) {
  // Passing zero and negatives through lets a value that is already an HRESULT go in unchanged.
  // Error 14 becomes 0x8007000E, which is E_OUTOFMEMORY.
  return error <= 0 ? static_cast<HRESULT>(error)
                    : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_WIN32, static_cast<unsigned long>(error));
}

// Literals such as 0x80004001 exceed the positive range of HRESULT; the cast keeps their bits and
// makes them negative, as FAILED needs.
constexpr HRESULT hresult_of(DWORD bits) { return static_cast<HRESULT>(bits); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;

inline constexpr HRESULT E_NOTIMPL = hresult_of(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = hresult_of(0x80004002);
inline constexpr HRESULT E_POINTER = hresult_of(0x80004003);
inline constexpr HRESULT E_ABORT = hresult_of(0x80004004);
inline constexpr HRESULT E_FAIL = hresult_of(0x80004005);
inline constexpr HRESULT E_BOUNDS = hresult_of(0x8000000B);
inline constexpr HRESULT E_UNEXPECTED = hresult_of(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = hresult_of(0x80070005);
inline constexpr HRESULT E_HANDLE = hresult_of(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = hresult_of(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = hresult_of(0x80070057);

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = hresult_of(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = hresult_of(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = hresult_of(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = hresult_of(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = hresult_of(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = hresult_of(0x80020007);
inline constexpr HRESULT DISP_E_BADVARTYPE = hresult_of(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = hresult_of(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = hresult_of(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = hresult_of(0x8002000B);
inline constexpr HRESULT DISP_E_UNKNOWNLCID = hresult_of(0x8002000C);
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = hresult_of(0x8002000D);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = hresult_of(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = hresult_of(0x8002000F);
inline constexpr HRESULT DISP_E_BADCALLEE = hresult_of(0x80020010);
inline constexpr HRESULT DISP_E_NOTACOLLECTION = hresult_of(0x80020011);
inline constexpr HRESULT DISP_E_DIVBYZERO = hresult_of(0x80020012);

// These share facility 2 with the DISP_E codes; only the low 16 bits set them apart.
inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = hresult_of(0x8002801D);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = hresult_of(0x8002802B);
inline constexpr HRESULT TYPE_E_CANTLOADLIBRARY = hresult_of(0x80029C4A);

inline constexpr HRESULT CLASS_E_NOAGGREGATION = hresult_of(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hresult_of(0x80040111);
inline constexpr HRESULT REGDB_E_READREGDB = hresult_of(0x80040150);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = hresult_of(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = hresult_of(0x800401F0);
inline constexpr HRESULT CO_E_CLASSSTRING = hresult_of(0x800401F3);
