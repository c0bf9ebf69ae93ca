// Locating the files a drawing names: the given path, the drawing's folders,
// the support paths, then the host; names are never patterns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/xref/FileSearchHost.h"
#include "document/xref/SupportPathList.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Checks how a document locates a file that a drawing names, using real files in a temporary
// folder and a control that plays the host. A test lays out files, tells the document about
// folders through its file name, support path or unpacked-file settings, and compares the path
// FindFile writes back. The host is asked only when the folders give nothing, so its event count
// shows how far a search went.
CString Text(const fs::path& path) { return CString::FromUtf8(path.string()); }

// Creates the parent folders first, since opening a stream does not create them. The content is
// irrelevant, as the searches are only about the file being there.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

// A control whose host answers NoFileFind with a fixed path and result.
class SearchControl : public quarn::test::RecordingControl, public KxFileSearchHost {
 public:
  CQUARNDataBase* GetMainDocument() const override { return mainDocument; }
  bool CanFireEvents() const override { return true; }
  void FireNoFileFind(BSTR* fileName, SHORT* result) override {
    ++fired;
    // Copied before the string may be freed below.
    asked = CString(*fileName);
    if (answerResult != 0) {
      // The name is passed in and out, so whoever replaces it must free the old string first or it
      // leaks. With an answer of 0 the name is left as it came.
      SysFreeString(*fileName);
      *fileName = SysAllocString(answerPath.GetString());
    }
    *result = answerResult;
  }

  // Not owned. A test that sets it must clear it before that document goes away.
  CQUARNDataBase* mainDocument = nullptr;
  CString answerPath;
  SHORT answerResult = 0;
  int fired = 0;
  CString asked;
};

class FileSearch : public ::testing::Test {
 protected:
  quarn::test::TempDir dir;
  SearchControl control;
  // Declared after the control it is given, so it is destroyed first and never outlives it.
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>(&control);
};

TEST_F(FileSearch, ExistingNameComesBackInTheStoredFormWithoutEvent) {
  Touch(dir / "Plan.QNB");
  CString found;
  // Asked in lower case, the path comes back spelled as the file is on disk.
  EXPECT_TRUE(document->FindFile(Text(dir / "plan.qnb"), found));
  EXPECT_EQ(found, Text(dir / "Plan.QNB"));
  EXPECT_EQ(control.fired, 0);
}

TEST_F(FileSearch, FilePartBesideTheDrawingWinsOverSupportPaths) {
  Touch(dir / "here" / "part.qnb");
  Touch(dir / "support" / "part.qnb");
  document->SetFileName(Text(dir / "here" / "current.qnb"));
  document->SetSupportPath(Text(dir / "support"));
  CString found;
  // The named folder does not exist, so only the file part counts. Both folders hold the file, and
  // the one beside the drawing is tried first.
  EXPECT_TRUE(document->FindFile(u"C:\\gone\\away\\PART.qnb", found));
  // Drawings name their folders with backslashes; the path helpers take both.
  EXPECT_EQ(found, Text(dir / "here") + u"\\part.qnb");
}

TEST_F(FileSearch, EveryFolderOfTheListIsSearched) {
  struct Case {
    const char* where;
    void (*place)(CQUARNDataBase&, CQUARNDataBase&, const CString& folder);
  };
  const Case cases[] = {
      {"main document's drawing",
       [](CQUARNDataBase&, CQUARNDataBase& main, const CString& f) { main.SetFileName(f + u"/main.qnb"); }},
      {"container path", [](CQUARNDataBase& d, CQUARNDataBase&,
                            const CString& f) { KxFileRoads::Of(d).GetUnpackedFiles().containerPath = f + u"/"; }},
      {"extraction folder's parent",
       [](CQUARNDataBase& d, CQUARNDataBase&, const CString& f) {
         // The file lies in the parent, so the last part of this path has to be dropped before
         // searching.
         KxFileRoads::Of(d).GetUnpackedFiles().folder = f + u"/unpacked_1";
       }},
      {"main document's container path",
       [](CQUARNDataBase&, CQUARNDataBase& main, const CString& f) {
         KxFileRoads::Of(main).GetUnpackedFiles().containerPath = f + u"/";
       }},
      // Empty pieces, a leading separator among them, cost no entry.
      {"support path after empty pieces",
       [](CQUARNDataBase& d, CQUARNDataBase&, const CString& f) { d.SetSupportPath(u";;/nowhere;;" + f); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A fresh folder and fresh documents for each case, so a setting left by one case cannot make
    // another pass.
    const fs::path folder = dir / ("case" + std::to_string(++n));
    Touch(folder / "ref.qnb");
    auto main = KxMakeObject<CQUARNDataBase>();
    auto child = KxMakeObject<CQUARNDataBase>(&control);
    control.mainDocument = main.get();
    c.place(*child, *main, Text(folder));
    CString found;
    EXPECT_TRUE(child->FindFile(u"ref.qnb", found)) << c.where;
    EXPECT_EQ(found, Text(folder) + u"\\ref.qnb") << c.where;
    // The main document is released at the end of this pass, and the control must not keep
    // pointing at it.
    control.mainDocument = nullptr;
  }
}

TEST_F(FileSearch, HostAnswerDecidesWhenNothingIsFound) {
  struct Case {
    SHORT answer;
    BOOL result;
    const char16_t* found;
  };
  // Only an answer of 1 counts as found. With 2 the host's path is still handed back but the
  // result is FALSE, and with 0 the old "stale" text is cleared.
  for (const Case& c : {Case{1, TRUE, u"/host/gave.qnb"}, Case{2, FALSE, u"/host/gave.qnb"}, Case{0, FALSE, u""}}) {
    control.answerPath = u"/host/gave.qnb";
    control.answerResult = c.answer;
    CString found = u"stale";
    EXPECT_EQ(document->FindFile(u"missing-everywhere.qnb", found), c.result) << c.answer;
    EXPECT_EQ(found, CString(c.found)) << c.answer;
  }
  EXPECT_EQ(control.fired, 3);
  EXPECT_EQ(control.asked, CString(u"missing-everywhere.qnb"));
}

TEST_F(FileSearch, NamesAreNeverPatternsAndEmptyNamesFireNothing) {
  Touch(dir / "a.qnb");
  document->SetFileName(Text(dir / "current.qnb"));
  CString found;
  // Read as a pattern, this name and the next would both match a.qnb.
  EXPECT_FALSE(document->FindFile(Text(dir / "*.qnb"), found));
  EXPECT_FALSE(document->FindFile(u"?.qnb", found));
  EXPECT_TRUE(found.IsEmpty());
  // The patterns may have reached the host, so the count is taken here and the empty name must not
  // add to it.
  const int firedForPatterns = control.fired;
  EXPECT_FALSE(document->FindFile(u"", found));
  EXPECT_EQ(control.fired, firedForPatterns);
}

TEST_F(FileSearch, WithoutHostAMissingFileIsJustNotFound) {
  auto alone = KxMakeObject<CQUARNDataBase>();
  CString found = u"stale";
  EXPECT_FALSE(alone->FindFile(u"nowhere.qnb", found));
  EXPECT_TRUE(found.IsEmpty());
}

TEST(SupportPath, PiecesAreKeptAroundEmptyOnes) {
  struct Case {
    const char16_t* text;
    const char16_t* joined;
  };
  // Each kept piece is followed by a separator, the last one too, so "a;;b;" and ";a;b" both come
  // out as "a;b;".
  for (const Case& c : {
           Case{u"c:\\fonts;d:\\img", u"c:\\fonts;d:\\img;"}, Case{u";a;b", u"a;b;"}, Case{u"a;;b;", u"a;b;"},
           Case{u";;;", u""}, Case{u"", u""}, Case{u" /x ; /y", u" /x ; /y;"},  // untrimmed
       }) {
    auto document = KxMakeObject<CQUARNDataBase>();
    document->SetSupportPath(c.text);
    // The caller owns the returned string; attaching it frees it at the end of the pass.
    const CBstr joined = CBstr::Attach(document->GetSupportPath());
    // Text without any piece must still give an allocated empty string, not null.
    ASSERT_NE(joined.get(), nullptr);
    EXPECT_EQ(CString(joined.view()), CString(c.joined)) << CString(c.text).ToUtf8();
  }
}

}  // namespace
