/*
 * Drives in-process COM servers by late binding: a ProgID becomes an object, and its member is
 * invoked by number with the control and a path. The XML and DXF helpers differ in how they pass
 * the control and how they judge the answer. A DXF save also wraps the call in a file replacement,
 * so the server's output reaches the target only through a commit. Servers and control references
 * are held for the length of one call.
 */
#include "document/roads/OutsideServers.h"

#include <memory>
#include <optional>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/roads/SaveTarget.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Dispatch.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace {

constexpr DISPID kXmlLoad = 0x60030000;
constexpr DISPID kXmlSave = 0x60030001;
constexpr DISPID kDxfRead = 0x6003005B;
constexpr DISPID kDxfWrite = 0x60030003;
constexpr DWORD kDisableRiduvEvo = 0x4000000;

struct ReleaseInterface {
  void operator()(IUnknown* object) const {
    if (object) object->Release();
  }
};
using DispatchRef = std::unique_ptr<IDispatch, ReleaseInterface>;

// Null covers both a ProgID that is not registered and an object that cannot be made or has no
// IDispatch. Only in-process servers are considered.
DispatchRef CreateServer(const char16_t* progId) {
  CLSID clsid{};
  if (FAILED(CLSIDFromProgID(progId, &clsid))) return nullptr;
  void* object = nullptr;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object))) return nullptr;
  return DispatchRef(static_cast<IDispatch*>(object));
}

// The DispatchRef releases the reference that GetControlDispatch returns; a document without a
// control gives null.
DispatchRef ControlDispatch(CQUARNDataBase& document) {
  KxDocumentControl* control = document.GetControl();
  return DispatchRef(control ? control->GetControlDispatch() : nullptr);
}

// Owns the string for one call. Copying is barred because two owners would free the same BSTR
// twice.
class BstrArg {
 public:
  explicit BstrArg(const CString& text) : m_text(SysAllocString(text.GetString())) {}
  ~BstrArg() { SysFreeString(m_text); }
  BstrArg(const BstrArg&) = delete;
  BstrArg& operator=(const BstrArg&) = delete;
  BSTR get() const { return m_text; }

 private:
  BSTR m_text;
};

// The member with (first, path); the result is left in result.
HRESULT CallWithPath(IDispatch& server, DISPID member, VARIANT& first, const CString& path, VARIANT& result) {
  const BstrArg name(path);
  VARIANTARG args[2];
  VariantInit(&args[0]);
  // Dispatch arguments are stored last to first, so the path, the second parameter, goes in slot 0
  // and the control in slot 1. Both slots only borrow their values, which is why neither is
  // cleared here.
  args[0].vt = VT_BSTR;
  args[0].bstrVal = name.get();
  args[1] = first;
  DISPPARAMS params;
  params.rgvarg = args;
  params.cArgs = 2;
  return server.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
}

// The XML server takes the control as a VT_DISPATCH value.
int CallXmlServer(CQUARNDataBase& document, DISPID member, const CString& path) {
  DispatchRef server = CreateServer(kKxXmlServerProgId);
  if (!server) return 0;
  DispatchRef control = ControlDispatch(document);
  VARIANT first;
  VariantInit(&first);
  first.vt = VT_DISPATCH;
  first.pdispVal = control.get();
  CVariant result;
  // Its long result carries no meaning for the road.
  CallWithPath(*server, member, first, path, *result.out());
  return 1;
}

// The DXF servers take the control by reference and answer a VARIANT_BOOL.
int CallDxfServer(CQUARNDataBase& document, const char16_t* progId, DISPID member, const CString& path) {
  DispatchRef server = CreateServer(progId);
  if (!server) return 0;
  DispatchRef control = ControlDispatch(document);
  // The by-reference argument needs the address of a pointer variable. With this local, a server
  // that overwrites it does not change the pointer that control releases.
  IDispatch* controlPointer = control.get();
  VARIANT first;
  VariantInit(&first);
  first.vt = VT_BYREF | VT_DISPATCH;
  first.ppdispVal = &controlPointer;
  CVariant result;
  if (FAILED(CallWithPath(*server, member, first, path, *result.out()))) return 0;
  // An answer of another type is accepted if it converts, so an integer 1 counts as success; one
  // that cannot be converted counts as failure.
  if (FAILED(result.ChangeType(VT_BOOL))) return 0;
  return result.get().boolVal != VARIANT_FALSE ? 1 : 0;
}

}  // namespace

int KxOpenXML(CQUARNDataBase& document, const CString& path) { return CallXmlServer(document, kXmlLoad, path); }

int KxSaveXML(CQUARNDataBase& document, const CString& path) { return CallXmlServer(document, kXmlSave, path); }

int KxOpenDXF(CQUARNDataBase& document, const CString& path) {
  return CallDxfServer(document, kKxDxfReaderProgId, kDxfRead, path);
}

int KxSaveDXF(CQUARNDataBase& document, const CString& path) {
  std::optional<kxfile::FileReplacement> replacement;
  if (!KxMakeReplacement(document, path, replacement)) return 0;
  const CString fileName = document.GetFileName();
  const CString handed = CString::FromUtf8(replacement->HandOverByName().string());
  const int result = CallDxfServer(document, kKxDxfWriterProgId, kDxfWrite, handed);
  document.SetFileName(fileName);
  // The commit runs only after a nonzero answer; otherwise the replacement goes out of scope
  // uncommitted.
  return result && KxCommitWrittenReplacement(document, *replacement) ? 1 : 0;
}

bool KxCanReadDXF(CQUARNDataBase& document) {
  // Tested first, so that a set bit spares loading the server. Without it, a reader is really
  // created and released at once to prove that it can be.
  if ((document.GetActionValidates() & kDisableRiduvEvo) != 0) return false;
  return CreateServer(kKxDxfReaderProgId) != nullptr;
}
