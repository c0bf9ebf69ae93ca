// A drawing holding a record kind this build cannot read fails with the same
// file error in every form it can be stored in (damaged data, 15), leaves an
// empty drawing and nothing on disk beside the file, and reads again once
// the kind is known.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/EntityClasses.h"
#include "entities/point/Point.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

namespace fs = std::filesystem;

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// Collects the paths of everything below root, relative to it, so that two snapshots can be
// compared. Only names count, not contents. The root must exist, or the iterator throws.
std::set<std::string> Tree(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.insert(entry.path().lexically_relative(root).string());
  }
  return names;
}

// The point's record kind is unknown while this lives.
class UnknownPoints {
 public:
  // The current factory is looked up in the initializer list, before the body replaces it with
  // null; the destructor needs it to make the kind known again.
  explicit UnknownPoints(DWORD code) : m_code(code), m_factory(KxFindObjectFactory(code)) {
    KxRegisterObjectFactory(m_code, nullptr);
  }
  ~UnknownPoints() { KxRegisterObjectFactory(m_code, m_factory); }
  UnknownPoints(const UnknownPoints&) = delete;
  UnknownPoints& operator=(const UnknownPoints&) = delete;

 private:
  DWORD m_code;
  KxObjectFactory m_factory;
};

TEST(UnknownRecordEveryForm, IsDamagedDataInEveryForm) {
  // Must come before any UnknownPoints, which saves and later restores whatever factory is
  // registered at that moment.
  KxRegisterEntityClasses();
  KxRegisterAnnotationClasses();
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment env;
  fs::create_directory(dir / "tmp");
  fs::create_directory(dir / "files");
  env.Set("QUARN_TEMP_DIR", (dir / "tmp").string());

  const auto drawing = KxMakeObject<CQUARNDataBase>();
  drawing->NewDocument(true, false, false);
  auto* point = new CKxPoint(KxPoint3d{1.0, 2.0, 3.0});
  point->SetDocument(drawing.get());
  drawing->GetModelEntities().Add(point);
  // Taken from the object itself, so the kind made unknown is the one this drawing holds.
  const DWORD pointCode = point->GetTypeCode();

  struct Form {
    const char* name;
    LONG code;
  };
  // The extension picks the container and the code the version: 501 is 5.1, 305 is 3.5, and 100
  // asks for the newest.
  const Form forms[] = {
      {"plain.qnb", 501}, {"packed.qnw", 501}, {"bare.qnb", 305}, {"bare.qnw", 305}, {"project.qnj", 100}};
  // All forms are saved while the point's factory is still registered. A failed save ends the
  // test, since the loop below opens each file.
  for (const Form& form : forms) {
    BSTR name = SysAllocString(Name(dir / "files" / form.name).GetString());
    VARIANT_BOOL saved = 0;
    drawing->GetDocumentInterface().SaveAs(name, static_cast<KxConstFileVer>(form.code), &saved);
    SysFreeString(name);
    ASSERT_NE(0, saved) << form.name << " " << drawing->GetFileError();
  }
  // Taken after the last save, so it lists all five files; anything a failed open leaves beside
  // them makes the sets differ.
  const std::set<std::string> files = Tree(dir / "files");

  for (const Form& form : forms) {
    const auto document = KxMakeObject<CQUARNDataBase>();
    {
      // Lives only to the end of this block, so the open after it finds the factory restored.
      const UnknownPoints unknown(pointCode);
      EXPECT_EQ(0, document->OpenFileGuarded(Name(dir / "files" / form.name), 0, 0)) << form.name;
      EXPECT_EQ(KX_ERR_FILE_FILEDATAERROR, document->GetFileError()) << form.name;
      EXPECT_EQ(0, document->GetModelEntities().GetCountAll()) << form.name;
      EXPECT_EQ(files, Tree(dir / "files")) << form.name;
      EXPECT_TRUE(Tree(dir / "tmp").empty()) << form.name;
    }
    // Uses the same document object again: a failed open must leave it able to read the file, with
    // exactly one point and no remains of the first attempt.
    EXPECT_EQ(1, document->OpenFileGuarded(Name(dir / "files" / form.name), 0, 0)) << form.name;
    EXPECT_EQ(1, document->GetModelEntities().GetCount()) << form.name;
  }
}

}  // namespace
