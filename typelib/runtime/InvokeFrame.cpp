/*
 * Carries the arguments of one late-bound call from the caller's DISPPARAMS to a thunk and the
 * results back. Prepare runs first: it matches arguments to slots, one slot per parameter, then
 * fills each slot by conversion, with a default or by pointing at the caller's storage. The thunk
 * reads and writes through the slots, and Finish moves the outputs out after a successful call.
 * What a slot still owns is released by the destructor, so a failed call drops its values there.
 */
#include "typelib/runtime/InvokeFrame.h"

namespace {

bool IsRetval(const KxParamDesc& param) { return (param.flags & KX_PARAM_RETVAL) != 0; }
bool IsOut(const KxParamDesc& param) { return (param.flags & KX_PARAM_OUT) != 0; }
// A parameter with neither flag counts as incoming.
bool IsIn(const KxParamDesc& param) { return (param.flags & KX_PARAM_IN) != 0 || !IsOut(param); }
bool IsObjectType(VARTYPE vt) { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }

// What a client passes in the place of an optional argument it leaves out.
bool IsMissingMarker(const VARIANT& arg) { return arg.vt == VT_ERROR && arg.scode == DISP_E_PARAMNOTFOUND; }

bool IsPut(KxMemberKind kind) { return kind == KxMemberKind::PropertyPut || kind == KxMemberKind::PropertyPutRef; }

// The default value of a parameter converted to its type.
HRESULT DefaultInto(const KxParamDesc& param, VARIANT* dest) {
  const KxDefaultValue& d = param.defaultValue;
  CVariant given;
  switch (d.vt) {
    case VT_I4:
      given = CVariant(d.integer);
      break;
    case VT_R8:
      given = CVariant(d.real);
      break;
    case VT_BSTR:
      given = CVariant(d.text);
      break;
    default:
      break;
  }
  // VT_VARIANT is no type to convert to, so the default is copied in the type it was written in.
  if (param.vt == VT_VARIANT) return VariantCopy(dest, &given.get());
  return VariantChangeType(dest, &given.get(), 0, param.vt);
}

}  // namespace

// The frame keeps references to member and params, so both must outlive it.
KxInvokeFrame::KxInvokeFrame(const KxMemberDesc& member, const DISPPARAMS& params)
    : m_member(member), m_params(params), m_slots(std::make_unique<Slot[]>(member.paramCount)) {}

KxInvokeFrame::~KxInvokeFrame() {
  for (UINT i = 0; i < m_member.paramCount; ++i) {
    Slot& slot = m_slots[i];
    VariantClear(&slot.value);
    // iface came from QueryInterface as a void*; the cast holds because every COM interface starts
    // with the functions of IUnknown.
    if (slot.iface) static_cast<IUnknown*>(slot.iface)->Release();
  }
}

HRESULT KxInvokeFrame::Prepare(UINT* argError) {
  if (HRESULT hr = Bind(argError); FAILED(hr)) return hr;
  for (UINT i = 0; i < m_member.paramCount; ++i) {
    Slot& slot = m_slots[i];
    const HRESULT hr = PrepareSlot(m_member.params[i], slot);
    if (FAILED(hr)) {
      // A slot without a source has no argument to blame, so *argError is left as it was.
      if (argError && slot.source) *argError = slot.argIndex;
      return hr;
    }
  }
  return S_OK;
}

// Which argument goes to which parameter. rgvarg holds the named arguments
// first, then the positional ones last first.
HRESULT KxInvokeFrame::Bind(UINT* argError) {
  const UINT argCount = m_params.cArgs;
  const UINT namedCount = m_params.cNamedArgs;
  if (namedCount > argCount || (argCount > 0 && m_params.rgvarg == nullptr) ||
      (namedCount > 0 && m_params.rgdispidNamedArgs == nullptr))
    return E_INVALIDARG;

  UINT callable = m_member.paramCount;  // parameters a caller passes
  // The frame itself supplies the [retval], so an argument passed for it counts as one too many.
  if (callable > 0 && IsRetval(m_member.params[callable - 1])) --callable;

  bool namedValue = false;  // a put's value passed under DISPID_PROPERTYPUT
  for (UINT k = 0; k < namedCount; ++k) namedValue = namedValue || m_params.rgdispidNamedArgs[k] == DISPID_PROPERTYPUT;
  const UINT positional = argCount - namedCount;
  // A put's named value needs the last parameter free: for an index and a value, callable is 2 and
  // at most one positional argument may come with it.
  if (positional > callable || (namedValue && IsPut(m_member.kind) && positional >= callable))
    return DISP_E_BADPARAMCOUNT;
  for (UINT j = 0; j < positional; ++j) {
    // With three arguments, one of them named, rgvarg[0] is the named one; parameter 0 takes
    // rgvarg[2] and parameter 1 takes rgvarg[1].
    m_slots[j].source = &m_params.rgvarg[argCount - 1 - j];
    m_slots[j].argIndex = argCount - 1 - j;
  }
  for (UINT k = 0; k < namedCount; ++k) {
    const DISPID id = m_params.rgdispidNamedArgs[k];
    UINT target = callable;  // none
    if (id == DISPID_PROPERTYPUT) {
      if (IsPut(m_member.kind) && callable > 0) target = callable - 1;
    } else if (id >= 0 && static_cast<UINT>(id) < callable) {
      target = static_cast<UINT>(id);
    }
    // An id that fits no parameter and a parameter filled twice are refused alike.
    if (target == callable || m_slots[target].source != nullptr) {
      if (argError) *argError = k;
      return DISP_E_PARAMNOTFOUND;
    }
    m_slots[target].source = &m_params.rgvarg[k];
    m_slots[target].argIndex = k;
  }
  for (UINT i = 0; i < callable; ++i) {
    const Slot& slot = m_slots[i];
    const KxParamDesc& param = m_member.params[i];
    const bool mayBeMissing = (param.flags & (KX_PARAM_OPTIONAL | KX_PARAM_HASDEFAULT)) != 0;
    if (slot.source == nullptr && !mayBeMissing)
      return namedCount > 0 && !IsPut(m_member.kind) ? DISP_E_PARAMNOTOPTIONAL : DISP_E_BADPARAMCOUNT;
  }
  return S_OK;
}

HRESULT KxInvokeFrame::PrepareSlot(const KxParamDesc& param, Slot& slot) {
  // An optional argument passed as the missing marker is treated as not passed. A VARIANT
  // parameter is left out of this, so a by-value one shows the implementation the marker itself.
  if (slot.source && IsMissingMarker(*slot.source) && param.vt != VT_VARIANT &&
      (param.flags & (KX_PARAM_OPTIONAL | KX_PARAM_HASDEFAULT)) != 0)
    slot.source = nullptr;
  if (param.byRef) return PrepareByRef(param, slot);
  return PrepareValue(param, slot);
}

HRESULT KxInvokeFrame::SetMissing(const KxParamDesc& param, Slot& slot) {
  if (param.flags & KX_PARAM_HASDEFAULT) {
    if (IsObjectType(param.vt)) {
      slot.value.vt = param.vt;  // an object's default is null
      return S_OK;
    }
    return DefaultInto(param, &slot.value);
  }
  if (param.vt == VT_VARIANT) {
    slot.value.vt = VT_ERROR;
    slot.value.scode = DISP_E_PARAMNOTFOUND;
  } else {
    // Slots start zeroed, so setting the type alone gives 0 or a null pointer.
    slot.value.vt = param.vt;
  }
  return S_OK;
}

// An object argument: VT_DISPATCH, VT_UNKNOWN (directly or by reference) or
// VT_EMPTY for none. A described interface is asked for; a plain IDispatch or
// IUnknown parameter takes the argument with a reference of the slot's own.
HRESULT KxInvokeFrame::TakeObject(const KxParamDesc& param, const VARIANT& source, Slot& slot) {
  VARIANT arg;
  if (FAILED(DereferenceVariant(source, &arg))) return DISP_E_TYPEMISMATCH;
  IUnknown* object = nullptr;
  if (arg.vt == VT_DISPATCH)
    object = arg.pdispVal;
  else if (arg.vt == VT_UNKNOWN)
    object = arg.punkVal;
  else if (arg.vt != VT_EMPTY)
    return DISP_E_TYPEMISMATCH;

  slot.value.vt = param.vt;
  if (object == nullptr) return S_OK;
  // The queried pointer goes into iface, not value; the destructor releases its reference unless
  // TakeInterface has handed it on.
  if (param.iid != nullptr) {
    void* asked = nullptr;
    if (FAILED(object->QueryInterface(*param.iid, &asked)) || asked == nullptr) return DISP_E_TYPEMISMATCH;
    slot.iface = asked;
    return S_OK;
  }
  if (param.vt == VT_UNKNOWN) {
    object->AddRef();
    slot.value.punkVal = object;
    return S_OK;
  }
  if (arg.vt == VT_DISPATCH) {
    object->AddRef();
    slot.value.pdispVal = arg.pdispVal;
    return S_OK;
  }
  // An IUnknown pointer cannot stand in for an IDispatch one, so the object is asked.
  // QueryInterface has already added the slot's reference, hence no AddRef.
  void* asked = nullptr;
  if (FAILED(object->QueryInterface(IID_IDispatch, &asked)) || asked == nullptr) return DISP_E_TYPEMISMATCH;
  slot.value.pdispVal = static_cast<IDispatch*>(asked);
  return S_OK;
}

HRESULT KxInvokeFrame::PrepareValue(const KxParamDesc& param, Slot& slot) {
  if (slot.source == nullptr) return SetMissing(param, slot);
  if (param.vt == VT_VARIANT) {
    slot.view = slot.source;  // as the caller passed it
    return S_OK;
  }
  if (IsObjectType(param.vt)) return TakeObject(param, *slot.source, slot);
  if (FAILED(VariantChangeType(&slot.value, slot.source, 0, param.vt))) return DISP_E_TYPEMISMATCH;
  return S_OK;
}

HRESULT KxInvokeFrame::PrepareByRef(const KxParamDesc& param, Slot& slot) {
  const bool incoming = IsIn(param) && !IsRetval(param);
  if (slot.source == nullptr) {
    if (!incoming) {
      // An output with no caller's storage lands in the slot. The type is set beforehand because
      // Ref gives the implementation just the payload of a typed value.
      slot.value.vt = param.vt == VT_VARIANT ? VARTYPE{VT_EMPTY} : param.vt;
      return S_OK;
    }
    return SetMissing(param, slot);
  }
  const VARIANT& source = *slot.source;
  if ((source.vt & VT_BYREF) == 0 || source.byref == nullptr) return DISP_E_TYPEMISMATCH;
  const VARTYPE referred = static_cast<VARTYPE>(source.vt & ~VT_BYREF);

  if (param.vt == VT_VARIANT) {
    if (referred != VT_VARIANT) return DISP_E_TYPEMISMATCH;
    slot.direct = source.pvarVal;
    return S_OK;
  }
  // A VT_BYREF | VT_I2 argument for a VT_I2 parameter is used in place. A described interface is
  // left out because the caller's storage holds a plain IDispatch or IUnknown pointer, not the
  // interface the implementation expects.
  if (referred == param.vt && param.iid == nullptr) {
    slot.direct = source.byref;
    return S_OK;
  }
  const bool throughVariant = referred == VT_VARIANT;
  // A by-reference VARIANT can take back a value of another type; VT_BYREF | VT_I4 for a VT_I2
  // parameter cannot, and is refused.
  if (!throughVariant && !(param.iid != nullptr && IsObjectType(referred))) return DISP_E_TYPEMISMATCH;

  slot.writeBack = throughVariant ? WriteBack::IntoVariant : WriteBack::IntoInterface;
  // The old value of a pure [out] argument is neither read nor converted.
  if (!incoming) {
    slot.value.vt = param.vt;
    return S_OK;
  }
  if (IsObjectType(param.vt)) return TakeObject(param, source, slot);
  if (FAILED(VariantChangeType(&slot.value, &source, 0, param.vt))) return DISP_E_TYPEMISMATCH;
  return S_OK;
}

void* KxInvokeFrame::Ref(UINT index) {
  Slot& slot = m_slots[index];
  if (slot.direct) return slot.direct;
  if (m_member.params[index].vt == VT_VARIANT) return &slot.value;
  return &slot.value.llVal;  // every payload member starts here
}

// Clearing iface passes the reference on; otherwise the destructor would release it a second time.
void* KxInvokeFrame::TakeInterface(UINT index) {
  Slot& slot = m_slots[index];
  void* incoming = slot.iface;
  slot.iface = nullptr;
  return incoming;
}

void KxInvokeFrame::PutInterface(UINT index, IDispatch* value) {
  Slot& slot = m_slots[index];
  VariantClear(&slot.value);
  slot.value.vt = VT_DISPATCH;
  slot.value.pdispVal = value;
}

void KxInvokeFrame::Finish(VARIANT* result) {
  for (UINT i = 0; i < m_member.paramCount; ++i) {
    const KxParamDesc& param = m_member.params[i];
    Slot& slot = m_slots[i];
    if (IsRetval(param)) {
      if (result) {
        *result = slot.value;
        // The content now belongs to *result, so the slot is emptied, or the destructor would
        // clear it as well.
        slot.value = VARIANT{};
      }
      continue;
    }
    // An output the caller left out has nowhere to go; the destructor clears it.
    if (slot.source == nullptr) continue;
    switch (slot.writeBack) {
      case WriteBack::None:
        break;
      case WriteBack::IntoVariant: {
        VARIANT* target = slot.source->pvarVal;
        VariantClear(target);
        *target = slot.value;
        slot.value = VARIANT{};
        break;
      }
      case WriteBack::IntoInterface: {
        // An [in, out] argument's old reference was the implementation's to give up.
        IDispatch* out = slot.value.pdispVal;
        slot.value = VARIANT{};
        if ((slot.source->vt & ~VT_BYREF) == VT_DISPATCH) {
          IDispatch** target = slot.source->ppdispVal;
          // The old pointer of a pure [out] argument may be uninitialised, so it is overwritten
          // without being looked at.
          if (IsIn(param) && *target) (*target)->Release();
          *target = out;
        } else {
          IUnknown** target = slot.source->ppunkVal;
          if (IsIn(param) && *target) (*target)->Release();
          *target = out;
        }
        break;
      }
    }
  }
}
