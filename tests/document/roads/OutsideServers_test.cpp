// The XML and DXF servers: created by ProgID, given the control's dispatch
// interface and the path found, their answers taken as the open's result;
// the DXF writer's file replaces the target only when it says it wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/roads/OutsideServers.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/HResult.h"
#include "tests/document/roads/StandInDocument.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using namespace quarn::test;

// Plays the outside DXF and XML servers with one recording COM object, registered under their
// ProgIDs, so that the document creates and calls it like a real one. Each call goes into the
// fixture's list with its member number, the type of its first argument, the control and the path,
// and the answer is the one fixed at registration. The tests then compare that list with the open
// or save result, the file name and the files on disk. A registration lasts as long as its local
// variable, which decides the servers a test has.
constexpr DISPID kDxfWrite = 0x60030003;

// The control pointer is kept for comparing identity only and holds no reference, so it must not
// be called through later.
struct ServerCall {
  DISPID member;
  VARTYPE firstType;
  IDispatch* control;
  CString path;
};

// A server that records each call and answers with a fixed VARIANT_BOOL;
// as the DXF writer it writes the path it is given, whatever it answers.
class RecordingServer final : public IDispatch {
 public:
  // The list is held by reference and must outlive each server, as the document may create and
  // release several of them.
  RecordingServer(std::vector<ServerCall>& calls, VARIANT_BOOL answer) : m_calls(calls), m_answer(answer) {}

  HRESULT QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++m_count; }
  ULONG Release() override {
    // The new count is kept in a local because the member cannot be read once the object has
    // deleted itself.
    const ULONG left = --m_count;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Names cannot be looked up, so only callers that already know the member numbers get through to
  // Invoke.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override {
    // IDispatch passes arguments in reverse order: rgvarg[0] is the last one, the path, and
    // rgvarg[1] the first, the control.
    if (params->cArgs != 2 || params->rgvarg[0].vt != VT_BSTR) return DISP_E_BADPARAMCOUNT;
    const VARIANT& first = params->rgvarg[1];
    // The control may come by value or by reference, and both give the same pointer here; the
    // original type is recorded so that tests can tell them apart.
    IDispatch* control = first.vt == VT_DISPATCH                ? first.pdispVal
                         : first.vt == (VT_BYREF | VT_DISPATCH) ? *first.ppdispVal
                                                                : nullptr;
    m_calls.push_back({member, first.vt, control, CString(params->rgvarg[0].bstrVal)});
    // A refusing writer still leaves the partial text "dxf o" behind, so a test can prove that
    // such a file never reaches the target.
    if (member == kDxfWrite) WriteText(PathOf(m_calls.back().path), m_answer ? "dxf out" : "dxf o");
    if (result) {
      result->vt = VT_BOOL;
      result->boolVal = m_answer;
    }
    return S_OK;
  }

 private:
  std::vector<ServerCall>& m_calls;
  VARIANT_BOOL m_answer;
  // The count starts at 1 for whoever creates the object, so a factory can return it without a
  // further AddRef.
  ULONG m_count = 1;
};

// A control with a dispatch interface of its own to hand to the servers.
class ServerControl : public RoadControl {
 public:
  IDispatch* GetControlDispatch() override {
    // The caller gets a reference of its own to release. The count that self starts with is never
    // given away, so balanced releases do not bring it to 0 and delete a member object.
    self.AddRef();
    return &self;
  }
  // self needs a list to refer to; a separate one keeps calls made on the control out of the
  // fixture's calls.
  std::vector<ServerCall> unused;
  RecordingServer self{unused, VARIANT_FALSE};
};

class OutsideServers : public ::testing::Test {
 protected:
  OutsideServers() {
    environment.Set("QUARN_TEMP_DIR", dir.path().string());
    WriteText(dir / "plan.dxf", "dxf");
  }

  // The factory captures the fixture and makes a new server for each creation, so the returned
  // registration must not outlive the test.
  CClassRegistration Register(const char16_t* progId, const CLSID& clsid, VARIANT_BOOL answer) {
    return CClassRegistration(clsid, progId,
                              [this, answer]() -> IUnknown* { return new RecordingServer(calls, answer); });
  }

  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  ServerControl control;
  KxObjectRef<StandInDocument> document = KxMakeObject<StandInDocument>(&control);
  std::vector<ServerCall> calls;
};

constexpr CLSID kReaderClass{0x51A0D001, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr CLSID kWriterClass{0x51A0D002, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr CLSID kXmlClass{0x51A0D003, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};

TEST_F(OutsideServers, TheDxfReaderGetsTheControlByReferenceAndDecides) {
  const CClassRegistration reader = Register(kKxDxfReaderProgId, kReaderClass, VARIANT_TRUE);
  EXPECT_EQ(document->OpenByExtension(Text(dir / "plan.dxf"), 0), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].member, 0x6003005B);
  EXPECT_EQ(calls[0].firstType, VT_BYREF | VT_DISPATCH);
  EXPECT_EQ(calls[0].control, &control.self);
  EXPECT_EQ(calls[0].path, Text(dir / "plan.dxf"));
  EXPECT_EQ(document->GetFileName(), Text(dir / "plan.dxf"));
}

TEST_F(OutsideServers, ADxfReaderThatSaysNoFailsTheOpen) {
  const CClassRegistration reader = Register(kKxDxfReaderProgId, kReaderClass, VARIANT_FALSE);
  // The server was reached and answered no, which fails the open with the same code 18 as a road
  // that is not available.
  EXPECT_EQ(document->OpenByExtension(Text(dir / "plan.dxf"), 0), 0);
  EXPECT_EQ(document->GetFileError(), 18);
}

TEST_F(OutsideServers, DisableRiduvEvoSendsDxfToTheConverterRoad) {
  const CClassRegistration reader = Register(kKxDxfReaderProgId, kReaderClass, VARIANT_TRUE);
  // With this bit set the registered reader is passed over: no server call is made, and one
  // conversion request goes to the host, which has no answer here.
  control.validates = 0x4000000;
  EXPECT_EQ(document->OpenByExtension(Text(dir / "plan.dxf"), 0), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(control.conversions.size(), 1u);
}

TEST_F(OutsideServers, TheDxfWriterCannotChangeTheFileName) {
  const CClassRegistration reader = Register(kKxDxfReaderProgId, kReaderClass, VARIANT_TRUE);
  const CClassRegistration writer = Register(kKxDxfWriterProgId, kWriterClass, VARIANT_TRUE);
  document->SetFileName(u"before.qnb");
  // Called directly, the DXF save leaves the name alone. SaveDocument, further down, writes the
  // same path and does take it over as the document's name.
  EXPECT_EQ(KxSaveDXF(*document, Text(dir / "out.dxf")), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].member, 0x60030003);
  EXPECT_EQ(document->GetFileName(), CString(u"before.qnb"));
  EXPECT_EQ(document->SaveDocument(Text(dir / "out.dxf")), 1);
  EXPECT_EQ(document->GetFileName(), Text(dir / "out.dxf"));
}

// The writer is handed a new file beside the target, which replaces the
// target, keeping its mode, only when the writer says it wrote.
TEST_F(OutsideServers, TheDxfWriterReplacesTheTargetOnlyWhenItSaysItWrote) {
  const CClassRegistration reader = Register(kKxDxfReaderProgId, kReaderClass, VARIANT_TRUE);
  const auto listing = [this] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
  };
  const fs::path target = dir / "out.dxf";
  WriteText(target, "the drawing as it was");
  // The mode is set by hand to 0640 so that the check after the second save has a known value to
  // find.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    // The block ends this refusing writer's registration before an accepting one is registered
    // under the same ProgID and class.
    const CClassRegistration writer = Register(kKxDxfWriterProgId, kWriterClass, VARIANT_FALSE);
    EXPECT_EQ(0, document->SaveByExtension(Text(target)));
  }
  ASSERT_EQ(1u, calls.size());
  // The writer got another path in the same folder, and the listing below shows that this file is
  // gone after the refusal.
  EXPECT_NE(Text(target), calls[0].path);
  EXPECT_EQ(dir.path(), PathOf(calls[0].path).parent_path());
  EXPECT_EQ("the drawing as it was", ReadText(target));
  EXPECT_EQ((std::vector<std::string>{"out.dxf", "plan.dxf"}), listing());

  const CClassRegistration writer = Register(kKxDxfWriterProgId, kWriterClass, VARIANT_TRUE);
  EXPECT_EQ(1, document->SaveByExtension(Text(target)));
  EXPECT_EQ("dxf out", ReadText(target));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::status(target).permissions());
  EXPECT_EQ((std::vector<std::string>{"out.dxf", "plan.dxf"}), listing());
}

TEST_F(OutsideServers, TheXmlServerGetsTheControlAsAValueAndAnyAnswerCounts) {
  // The server answers VARIANT_FALSE to both calls, yet the open and the save return 1: for XML it
  // is enough that the call went through.
  const CClassRegistration xml = Register(kKxXmlServerProgId, kXmlClass, VARIANT_FALSE);
  WriteText(dir / "data.xml", "<x/>");
  EXPECT_EQ(document->OpenByExtension(Text(dir / "data.xml"), 0), 1);
  EXPECT_EQ(document->SaveByExtension(Text(dir / "out.xml")), 1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].member, 0x60030000);
  EXPECT_EQ(calls[0].firstType, VT_DISPATCH);
  EXPECT_EQ(calls[0].control, &control.self);
  EXPECT_EQ(calls[1].member, 0x60030001);
}

}  // namespace
