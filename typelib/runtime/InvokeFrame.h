#pragma once

// The arguments of one late-bound call, prepared for a generated thunk:
// DISPPARAMS are matched to the member's parameters (last argument first,
// named arguments by parameter index, the value of a put under
// DISPID_PROPERTYPUT), converted to the parameters' types, and after the
// call the by-reference outputs and the [retval] are handed back.
//
// By-reference arguments of exactly the parameter's type reach the
// implementation as the caller's own storage. Others (a by-reference VARIANT,
// a described interface, a missing optional argument, the [retval]) go
// through a slot of the frame and are written back only when the call
// succeeds.

#include <memory>

#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "typelib/runtime/DispatchTable.h"

class KxInvokeFrame {
 public:
  KxInvokeFrame(const KxMemberDesc& member, const DISPPARAMS& params);
  KxInvokeFrame(const KxInvokeFrame&) = delete;
  KxInvokeFrame& operator=(const KxInvokeFrame&) = delete;
  ~KxInvokeFrame();

  // Matches and converts the arguments. On failure *argError (when given)
  // is the rgvarg index of the argument at fault, where there is one:
  // DISP_E_BADPARAMCOUNT, DISP_E_PARAMNOTOPTIONAL, DISP_E_PARAMNOTFOUND
  // (a named argument the member does not have), DISP_E_TYPEMISMATCH.
  HRESULT Prepare(UINT* argError);

  // --- used by the generated thunks ----------------------------------------
  // Parameter index is the position in the member's declaration.
  // An [in] value, converted to the parameter's type (a VARIANT parameter
  // sees the argument as the caller passed it).
  VARIANT& Value(UINT index) { return *m_slots[index].view; }
  // An [in] described interface, asked for its interface; the frame keeps
  // the reference for the duration of the call.
  void* Interface(UINT index) { return m_slots[index].iface; }
  // Storage of a by-reference parameter other than a described interface.
  void* Ref(UINT index);
  // The incoming value of a by-reference described interface ([in, out]:
  // with a reference that passes to the implementation; [out]: null).
  void* TakeInterface(UINT index);
  // The outgoing value of a by-reference described interface, whose
  // reference the frame takes over.
  void PutInterface(UINT index, IDispatch* value);

  // After a successful call: by-reference outputs to the caller's storage,
  // the [retval] into *result (dropped when result is null).
  void Finish(VARIANT* result);

 private:
  enum class WriteBack { None, IntoVariant, IntoInterface };
  struct Slot {
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    VARIANT* source = nullptr;  // the caller's argument; null when missing
    UINT argIndex = 0;
    VARIANT value;  // owned
    VARIANT* view = &value;
    void* iface = nullptr;   // owned reference of a described interface
    void* direct = nullptr;  // the caller's storage of a by-reference argument
    WriteBack writeBack = WriteBack::None;
  };

  HRESULT Bind(UINT* argError);
  HRESULT PrepareSlot(const KxParamDesc& param, Slot& slot);
  HRESULT PrepareValue(const KxParamDesc& param, Slot& slot);
  HRESULT PrepareByRef(const KxParamDesc& param, Slot& slot);
  HRESULT SetMissing(const KxParamDesc& param, Slot& slot);
  HRESULT TakeObject(const KxParamDesc& param, const VARIANT& source, Slot& slot);

  const KxMemberDesc& m_member;
  const DISPPARAMS& m_params;
  std::unique_ptr<Slot[]> m_slots;  // never moved: view may point into its slot
};
