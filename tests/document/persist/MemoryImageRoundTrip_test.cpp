// A real drawing through its memory image: read back from the image it saves
// the same image again, handle counter included.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/persist/MemoryImage.h"
#include "entities/EntityClasses.h"
#include "platform/com/SafeArray.h"

namespace {

// Four steps up from this source file: to persist, document, tests and then the root that holds
// samples. Moving the file to another depth breaks the path.
std::filesystem::path SampleDrawingPath() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "samples" /
         "sample.qnb";
}

// A failed save is recorded but does not stop the test, as a fatal assertion cannot be used in a
// function that returns a value. The caller therefore checks that the result is not empty.
std::vector<BYTE> ImageOf(CQUARNDataBase& document) {
  CVariant bytes;
  LONG size = 0;
  EXPECT_EQ(KxSaveToMemory(document, bytes.out(), &size), S_OK);
  std::vector<BYTE> copy(static_cast<std::size_t>(size));
  void* data = nullptr;
  // With a size of 0 the variant may hold no array, so its parray is not touched.
  if (size > 0 && SUCCEEDED(SafeArrayAccessData(bytes.get().parray, &data))) {
    std::memcpy(copy.data(), data, copy.size());
    SafeArrayUnaccessData(bytes.get().parray);
  }
  return copy;
}

TEST(MemoryImageRoundTrip, ADrawingReadFromItsImageSavesTheSameImage) {
  KxRegisterEntityClasses();
  KxRegisterAnnotationClasses();
  auto source = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(source->OpenFileGuarded(CString::FromUtf8(SampleDrawingPath().string()), 0, 0));
  const std::vector<BYTE> first = ImageOf(*source);
  ASSERT_FALSE(first.empty());

  // Saved once more because ImageOf returns plain bytes, while KxCreateFromMemory takes the
  // variant.
  CVariant bytes;
  LONG size = 0;
  ASSERT_EQ(KxSaveToMemory(*source, bytes.out(), &size), S_OK);
  auto copy = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(KxCreateFromMemory(*copy, bytes.get(), size), S_OK);
  // Compared on its own so that a lost handle counter is named as such, not just seen as differing
  // bytes.
  EXPECT_EQ(KxDocumentHandles::Of(*copy).GetValue(), KxDocumentHandles::Of(*source).GetValue());
  EXPECT_TRUE(ImageOf(*copy) == first);
}

}  // namespace
