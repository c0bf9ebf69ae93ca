#pragma once

// The tables the generator writes for every described interface: what
// GetIDsOfNames, Invoke and GetTypeAttr answer from, and the thunk through
// which Invoke reaches the implementation's virtual member.

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/Variant.h"

class KxInvokeFrame;

// The invoke kind of a member; the values are the DISPATCH_ flags.
enum class KxMemberKind : WORD {
  Method = DISPATCH_METHOD,
  PropertyGet = DISPATCH_PROPERTYGET,
  PropertyPut = DISPATCH_PROPERTYPUT,
  PropertyPutRef = DISPATCH_PROPERTYPUTREF,
};

// Parameter attributes (the values of the platform's PARAMFLAG_ bits).
inline constexpr WORD KX_PARAM_IN = 0x01;
inline constexpr WORD KX_PARAM_OUT = 0x02;
inline constexpr WORD KX_PARAM_RETVAL = 0x08;
inline constexpr WORD KX_PARAM_OPTIONAL = 0x10;
inline constexpr WORD KX_PARAM_HASDEFAULT = 0x20;

// A parameter's default value as the description writes it: an integer
// (VT_I4), a real (VT_R8) or a text (VT_BSTR); converted to the parameter's
// type when the argument is missing.
struct KxDefaultValue {
  VARTYPE vt = VT_EMPTY;
  LONG integer = 0;
  double real = 0;
  const char16_t* text = nullptr;
};

struct KxParamDesc {
  const char16_t* name;
  // The automation type of the value: VT_I2 ... VT_BSTR, VT_VARIANT, and
  // VT_DISPATCH or VT_UNKNOWN for interface pointers.
  VARTYPE vt;
  // The implementation receives a pointer to the value (out, in/out, retval).
  bool byRef;
  WORD flags;
  // The interface asked for when the parameter is a described interface;
  // null for IDispatch*, IUnknown* and every other type.
  const IID* iid;
  // The type as the description spells it ("short*", "kxColor**").
  const char* typeName;
  KxDefaultValue defaultValue;
};

// Calls one member of the interface at instance with the arguments the frame
// has prepared; returns the member's HRESULT.
using KxThunk = HRESULT (*)(void* instance, KxInvokeFrame& frame);

struct KxMemberDesc {
  const char16_t* name;
  DISPID dispid;
  // False for members reached only through the vtable: no dispatch id, so
  // neither GetIDsOfNames nor Invoke finds them.
  bool dispatchable;
  KxMemberKind kind;
  const KxParamDesc* params;  // in declaration order, the [retval] last
  UINT paramCount;
  // Type of the [retval] parameter; VT_EMPTY when the member has none.
  VARTYPE resultVt;
  const char* resultTypeName;
  KxThunk thunk;
  // Slot in the interface's function table (0-6 are IUnknown and IDispatch).
  WORD vtableSlot;
  const char16_t* help;
};

struct KxInterfaceDesc {
  const char16_t* name;
  IID iid;
  // The described base interface; null when the base is IDispatch.
  const KxInterfaceDesc* base;
  const KxMemberDesc* members;  // the interface's own members, in vtable order
  UINT memberCount;
  const char16_t* help;
};

struct KxLibraryDesc {
  const char16_t* name;
  GUID guid;
  WORD majorVersion;
  WORD minorVersion;
  LCID lcid;
  const KxInterfaceDesc* const* interfaces;
  UINT interfaceCount;
};
