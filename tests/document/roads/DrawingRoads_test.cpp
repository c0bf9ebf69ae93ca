// The roads with whole drawings: real bodies and containers, lines and layers
// through memory images, Open, Save and SaveAs.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/persist/MemoryImage.h"
#include "document/settings/SettingFields.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// Saves a small drawing through the real database class and reads it back through memory images,
// plain files and the document interface. A global environment registers the entity and annotation
// classes before the first test, and the fixture then fills one document with two lines, an active
// layer and a point size. The tests compare what comes back with those known values, or check that
// damaged input leaves the drawing already held in place. Versions matter throughout: the source
// drawing is 4.6, while images and Save write 5.1.
class ClassesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
  }
};
// The variable exists only so that the call runs during static initialisation, before any test
// starts. GoogleTest takes ownership of the environment object, so nothing here deletes it.
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesEnvironment);

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The length is the caller's, not the array's own bound, so size must not exceed the array. The
// bytes are copied while the array is locked, because the data pointer is only good until
// SafeArrayUnaccessData.
Bytes ArrayBytes(const VARIANT& array, LONG size) {
  void* data = nullptr;
  SafeArrayAccessData(array.parray, &data);
  Bytes bytes(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
  SafeArrayUnaccessData(array.parray);
  return bytes;
}

// The reverse of ArrayBytes: a zero-based byte vector is filled under lock and then handed to the
// CVariant, which the caller keeps for as long as it uses the array.
CVariant ByteArray(const Bytes& bytes) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(data));
  SafeArrayUnaccessData(array);
  return CVariant::AttachArray(array, VT_UI1);
}

// Two lines on layer "L", version 4.6.
void FillDrawing(CQUARNDataBase& document) {
  document.NewDocument(true, false, false);
  document.SetNativeVersion(4, 6);
  document.GetLayers().Add(CString(u"L"));
  document.SetActiveLayer(u"L");
  document.ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 2.0);
  document.GetModelEntities().Add(new CKxLine({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0}));
  document.GetModelEntities().Add(new CKxLine({1.0, 1.0, 0.0}, {2.0, 0.0, 0.0}));
}

// Both lines, the active layer name and the point size are compared, so a loss in the entities,
// the layers or the settings shows up separately.
void ExpectTheDrawing(const CQUARNDataBase& document) {
  EXPECT_EQ(document.GetModelEntities().GetCount(), 2);
  EXPECT_EQ(document.GetActiveLayerName(), CString(u"L"));
  EXPECT_DOUBLE_EQ(document.GetPtSize(), 2.0);
}

class DrawingRoads : public ::testing::Test {
 protected:
  DrawingRoads() {
    // The variable has to name the test's own folder before any test saves or opens, so that
    // temporary files stay inside dir.
    environment.Set("QUARN_TEMP_DIR", (dir / "tmp").string());
    fs::create_directories(dir / "tmp");
    FillDrawing(*document);
  }

  KxObjectRef<CQUARNDataBase> Reopen(const fs::path& path) {
    auto read = KxMakeObject<CQUARNDataBase>();
    // A value-returning function cannot use ASSERT, so a failed open is reported here and the
    // caller still gets the document to run its own checks on.
    EXPECT_TRUE(read->OpenFile(Name(path))) << "error " << read->GetFileError();
    return read;
  }

  VARIANT_BOOL OpenPath(const fs::path& path) {
    // Starting at -1 means that an Open which never sets its result matches neither the 0 nor the
    // 1 a test may expect.
    VARIANT_BOOL result = -1;
    BSTR text = SysAllocString(Name(path).GetString());
    EXPECT_EQ(document->GetDocumentInterface().Open(text, 0, 0, &result), S_OK);
    SysFreeString(text);
    return result;
  }

  // Members are destroyed in reverse order, so the document goes first and the folder it may have
  // files in goes last.
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(DrawingRoads, MemoryImageRoundTripsAt51AndKeepsTheSourceVersion) {
  CVariant image;
  LONG size = 0;
  ASSERT_EQ(KxSaveToMemory(*document, image.out(), &size), S_OK);
  // This has to hold before the first eight bytes are taken below, or begin() + 8 could pass the
  // end.
  ASSERT_GT(size, 8);
  const Bytes bytes = ArrayBytes(image.get(), size);
  // Read as two little-endian 32-bit numbers, the bytes are 5 and 1, the image's version. The
  // source document itself must still say 4.6 afterwards.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{5, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(document->GetMajorVersion(), 4);
  EXPECT_EQ(document->GetMinorVersion(), 6);

  auto copy = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(KxCreateFromMemory(*copy, image.get(), size), S_OK);
  ExpectTheDrawing(*copy);
  EXPECT_EQ(copy->GetMajorVersion(), 5);
  EXPECT_EQ(copy->GetMinorVersion(), 1);
  EXPECT_FALSE(copy->IsModified());

  // The copy's own image is as long: nothing was lost or added on the way.
  CVariant again;
  LONG againSize = 0;
  ASSERT_EQ(KxSaveToMemory(*copy, again.out(), &againSize), S_OK);
  EXPECT_EQ(againSize, size);
}

TEST_F(DrawingRoads, CutMemoryImagesFailWithAnEmptyDrawing) {
  CVariant image;
  LONG size = 0;
  ASSERT_EQ(KxSaveToMemory(*document, image.out(), &size), S_OK);
  const Bytes bytes = ArrayBytes(image.get(), size);
  // 1, 4 and 7 cut inside the eight version bytes, 8 leaves exactly those, 9 and 12 end just
  // behind them, and size - 1 loses only the last byte.
  std::vector<LONG> cuts = {1, 4, 7, 8, 9, 12, size - 1};
  // Further cuts are spread over the whole image: with 4000 bytes the step is 100, giving 16, 116,
  // 216 and so on.
  for (LONG cut = 16; cut < size; cut += size / 40) cuts.push_back(cut);
  for (const LONG cut : cuts) {
    SCOPED_TRACE(cut);
    auto copy = KxMakeObject<CQUARNDataBase>();
    const CVariant shorter = ByteArray(Bytes(bytes.begin(), bytes.begin() + cut));
    EXPECT_EQ(KxCreateFromMemory(*copy, shorter.get(), cut), E_FAIL);
    EXPECT_EQ(copy->GetModelEntities().GetCount(), 0);
    EXPECT_EQ(copy->GetLayers().GetCount(), 0);
  }
}

TEST_F(DrawingRoads, OpenThenSaveWritesTheNewestVersion) {
  const fs::path path = dir / "plan.qnb";
  ASSERT_TRUE(document->SaveFile(Name(path)));
  auto opened = KxMakeObject<CQUARNDataBase>();
  VARIANT_BOOL result = 0;
  BSTR text = SysAllocString(Name(path).GetString());
  ASSERT_EQ(opened->GetDocumentInterface().Open(text, 0, 0, &result), S_OK);
  SysFreeString(text);
  ASSERT_EQ(result, 1) << opened->GetFileError();
  ExpectTheDrawing(*opened);
  EXPECT_EQ(opened->GetMajorVersion(), 4);
  EXPECT_EQ(opened->GetMinorVersion(), 6);
  // The minor number is padded to two digits, so 4.6 reads "4.06".
  EXPECT_EQ(opened->GetFileVersionString(), CString(u"QNB 4.06"));

  // Save takes no path or version: it goes back to the file that was opened and raises it from 4.6
  // to 5.1.
  ASSERT_EQ(opened->GetDocumentInterface().Save(&result), S_OK);
  ASSERT_EQ(result, 1);
  auto reread = Reopen(path);
  ExpectTheDrawing(*reread);
  EXPECT_EQ(reread->GetMajorVersion(), 5);
  EXPECT_EQ(reread->GetMinorVersion(), 1);
}

TEST_F(DrawingRoads, SaveAsWritesTheVersionOfItsCode) {
  VARIANT_BOOL result = 0;
  BSTR text = SysAllocString(Name(dir / "old.qnw").GetString());
  // Code 305 means version 3.5, as the reread file shows.
  ASSERT_EQ(document->GetDocumentInterface().SaveAs(text, static_cast<KxConstFileVer>(305), &result), S_OK);
  SysFreeString(text);
  ASSERT_EQ(result, 1) << document->GetFileError();
  auto reread = Reopen(dir / "old.qnw");
  EXPECT_EQ(reread->GetMajorVersion(), 3);
  EXPECT_EQ(reread->GetMinorVersion(), 5);
  EXPECT_EQ(reread->GetModelEntities().GetCount(), 2);
}

TEST_F(DrawingRoads, AFailedOpenKeepsTheDrawingAndSaveRewritesIt) {
  const fs::path path = dir / "mine.qnb";
  ASSERT_TRUE(document->SaveFile(Name(path)));
  document->SetFileName(Name(path));
  // This third line is only in memory; mine.qnb still holds two. A count of 3 after a failed open
  // therefore proves that the drawing was kept and not reread from its file.
  document->GetModelEntities().Add(new CKxLine({5.0, 5.0, 0.0}, {6.0, 6.0, 0.0}));
  document->SetModifiedFlag(TRUE);

  // Damaged copies of a good file: cut ones and one with a wrong tag.
  const Bytes good = ReadAll(path);
  Bytes wrongTag = good;
  // XOR with a non-zero value changes the byte whatever it was, and the file keeps its full
  // length, unlike the two cut copies.
  wrongTag[10] ^= 0x20;
  for (const Bytes& damaged : {Bytes(good.begin(), good.begin() + 40), Bytes(good.begin(), good.end() - 9), wrongTag}) {
    WriteAll(dir / "damaged.qnb", damaged);
    EXPECT_EQ(OpenPath(dir / "damaged.qnb"), 0);
    EXPECT_NE(document->GetFileError(), 0);
    EXPECT_EQ(document->GetFileName(), Name(path));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetMajorVersion(), 4);
    EXPECT_EQ(document->GetMinorVersion(), 6);
    EXPECT_EQ(document->GetModelEntities().GetCount(), 3);
    EXPECT_EQ(document->GetActiveLayerName(), CString(u"L"));
  }

  VARIANT_BOOL result = 0;
  ASSERT_EQ(document->GetDocumentInterface().Save(&result), S_OK);
  ASSERT_EQ(result, 1);
  auto reread = Reopen(path);
  EXPECT_EQ(reread->GetModelEntities().GetCount(), 3);
  EXPECT_EQ(reread->GetActiveLayerName(), CString(u"L"));
}

}  // namespace

namespace {

// Opening and restoring take no handles: a drawing saved, opened and saved
// again, or kept through a failed open, keeps its handle counter.
TEST_F(DrawingRoads, NeitherAnOpenNorAFailedOneAdvancesTheHandleCounter) {
  const fs::path path = dir / "mine.qnb";
  ASSERT_TRUE(document->SaveFile(Name(path)));
  // The eight bytes are copied out so that later comparisons do not depend on the live counter of
  // this document.
  const std::vector<BYTE> counter(KxDocumentHandles::Of(*document).GetBytes(),
                                  KxDocumentHandles::Of(*document).GetBytes() + 8);

  auto opened = KxMakeObject<CQUARNDataBase>();
  ASSERT_EQ(opened->OpenFileGuarded(Name(path), 0, 0), 1);
  EXPECT_EQ(std::vector<BYTE>(KxDocumentHandles::Of(*opened).GetBytes(), KxDocumentHandles::Of(*opened).GetBytes() + 8),
            counter);

  // Twenty equal bytes are no drawing, so this open fails after opened already holds a good one,
  // and the counter checked next is that of the restored drawing.
  WriteAll(dir / "damaged.qnb", Bytes(20, 0x41));
  EXPECT_EQ(opened->OpenFileGuarded(Name(dir / "damaged.qnb"), 0, 0), 0);
  EXPECT_EQ(std::vector<BYTE>(KxDocumentHandles::Of(*opened).GetBytes(), KxDocumentHandles::Of(*opened).GetBytes() + 8),
            counter);
  EXPECT_NE(KxDrawingTables::Of(*opened).GetPreviousSelectionSet(), nullptr);
}

}  // namespace
