/*
 * Checks the error object and the slot that passes it from SetErrorInfo to GetErrorInfo. An object
 * is filled through ICreateErrorInfo, read through IErrorInfo, and both interfaces share one
 * reference count, which the tests read from the results of Release. The slot holds a reference of
 * its own, gives it away on the first read and is then empty. Each thread has its own slot, so a
 * test has to empty what it set on the main thread.
 */
#include "platform/com/ErrorInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// The caller owns the one reference returned and has to release it.
ICreateErrorInfo* MakeError(const char16_t* description) {
  ICreateErrorInfo* create = nullptr;
  EXPECT_EQ(CreateErrorInfo(&create), S_OK);
  create->SetDescription(const_cast<LPOLESTR>(description));
  return create;
}

// Adds a reference, so after this call the caller has two to release, one through each pointer.
IErrorInfo* AsErrorInfo(ICreateErrorInfo* create) {
  IErrorInfo* info = nullptr;
  EXPECT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)), S_OK);
  return info;
}

std::u16string Description(IErrorInfo* info) {
  BSTR text = nullptr;
  EXPECT_EQ(info->GetDescription(&text), S_OK);
  // A null description has length 0 and gives an empty string. The counted length also keeps any
  // embedded NULs.
  std::u16string result(text ? text : u"", SysStringLen(text));
  SysFreeString(text);
  return result;
}

TEST(ErrorInfo, HandedOverOnceThenNothing) {
  ICreateErrorInfo* create = MakeError(u"\nQuarnel Run Time Error: (80040208)\nKxLayer_SetLayerName");
  IErrorInfo* info = AsErrorInfo(create);
  // The count is 1 after creation, 2 after QueryInterface and 3 once the slot holds it, so the two
  // releases below leave 2 and then 1.
  ASSERT_EQ(SetErrorInfo(0, info), S_OK);
  // Only the slot holds the object now.
  EXPECT_EQ(info->Release(), 2u);
  EXPECT_EQ(create->Release(), 1u);

  IErrorInfo* got = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &got), S_OK);
  ASSERT_EQ(got, info);
  EXPECT_EQ(Description(got), u"\nQuarnel Run Time Error: (80040208)\nKxLayer_SetLayerName");

  // The non-null dummy shows that reading an empty slot writes null.
  IErrorInfo* again = reinterpret_cast<IErrorInfo*>(0x1);
  EXPECT_EQ(GetErrorInfo(0, &again), S_FALSE);
  EXPECT_EQ(again, nullptr);
  // The reference came with the hand-over; releasing it destroys the object.
  EXPECT_EQ(got->Release(), 0u);
}

TEST(ErrorInfo, ReplacingOrClearingReleasesThePrevious) {
  ICreateErrorInfo* first = MakeError(u"first");
  IErrorInfo* firstInfo = AsErrorInfo(first);
  SetErrorInfo(0, firstInfo);
  // Raises the count from 3 to 4, so the object can still be inspected after the slot drops it.
  // Replacing it then leaves 3, and the release below returns 2.
  firstInfo->AddRef();  // watch it
  ICreateErrorInfo* second = MakeError(u"second");
  IErrorInfo* secondInfo = AsErrorInfo(second);
  SetErrorInfo(0, secondInfo);
  EXPECT_EQ(firstInfo->Release(), 2u);  // the slot let go of it

  ASSERT_EQ(SetErrorInfo(0, nullptr), S_OK);
  // The count was 3 with the slot's reference, clearing the slot makes it 2, and this release
  // leaves 1.
  EXPECT_EQ(secondInfo->Release(), 1u);
  IErrorInfo* none = nullptr;
  EXPECT_EQ(GetErrorInfo(0, &none), S_FALSE);
  EXPECT_EQ(firstInfo->Release(), 1u);
  EXPECT_EQ(first->Release(), 0u);
  EXPECT_EQ(second->Release(), 0u);
}

TEST(ErrorInfo, BelongsToTheThreadThatSetIt) {
  ICreateErrorInfo* create = MakeError(u"main thread");
  IErrorInfo* info = AsErrorInfo(create);
  SetErrorInfo(0, info);
  HRESULT elsewhere = S_OK;
  // Joined at once, so the captured reference to elsewhere stays valid and its value is complete
  // before it is checked.
  std::thread([&elsewhere] {
    IErrorInfo* seen = nullptr;
    elsewhere = GetErrorInfo(0, &seen);
    if (seen) seen->Release();
  }).join();
  EXPECT_EQ(elsewhere, S_FALSE);
  IErrorInfo* mine = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &mine), S_OK);
  EXPECT_EQ(mine, info);
  // Gives back the reference that came from the slot. The next two releases give back those from
  // AsErrorInfo and MakeError, which brings the count to 0.
  mine->Release();
  info->Release();
  EXPECT_EQ(create->Release(), 0u);
}

TEST(ErrorInfo, CarriesEveryField) {
  constexpr GUID kIid{0xFD85B6B3, 0x92FE, 0x4F1B, {0x83, 0x50, 0xB4, 0x4F, 0x69, 0x1B, 0xB5, 0x12}};
  ICreateErrorInfo* create = MakeError(u"text");
  create->SetSource(const_cast<LPOLESTR>(u"source"));
  create->SetHelpFile(const_cast<LPOLESTR>(u"help.chm"));
  create->SetHelpContext(42);
  create->SetGUID(kIid);
  IErrorInfo* info = AsErrorInfo(create);
  GUID guid;
  DWORD context = 0;
  BSTR source = nullptr;
  BSTR helpFile = nullptr;
  EXPECT_EQ(info->GetGUID(&guid), S_OK);
  EXPECT_EQ(guid, kIid);
  EXPECT_EQ(info->GetHelpContext(&context), S_OK);
  EXPECT_EQ(context, 42u);
  EXPECT_EQ(info->GetSource(&source), S_OK);
  EXPECT_EQ(std::u16string(source), u"source");
  EXPECT_EQ(info->GetHelpFile(&helpFile), S_OK);
  EXPECT_EQ(std::u16string(helpFile), u"help.chm");
  // The getters return strings that the caller owns and frees.
  SysFreeString(source);
  SysFreeString(helpFile);

  // An unset string comes back null, not as an empty string.
  ICreateErrorInfo* bare = nullptr;
  ASSERT_EQ(CreateErrorInfo(&bare), S_OK);
  IErrorInfo* bareInfo = AsErrorInfo(bare);
  BSTR missing = reinterpret_cast<BSTR>(0x1);
  EXPECT_EQ(bareInfo->GetDescription(&missing), S_OK);
  EXPECT_EQ(missing, nullptr);
  void* other = nullptr;
  EXPECT_EQ(bare->QueryInterface(IID_ISupportErrorInfo, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  // Only 0 is accepted as the first argument. The refused call keeps no reference, so the releases
  // below still end at 0.
  EXPECT_EQ(SetErrorInfo(1, bareInfo), E_INVALIDARG);

  bareInfo->Release();
  EXPECT_EQ(bare->Release(), 0u);
  info->Release();
  EXPECT_EQ(create->Release(), 0u);
}

}  // namespace
