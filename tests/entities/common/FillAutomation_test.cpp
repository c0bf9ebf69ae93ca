// The fill members of every closed entity's interface, called through the
// interface as a client calls them: each kind gives the same answers, null
// result pointers included, by the same dispatch ids; the image answers
// ShowBoundary from its own display flags.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "document/tables/automation/HatchPattern.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/image/Image.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "platform/com/Bstr.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/common/fill/FillTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PutByName;

std::vector<PlineVertex> Square() {
  return {PlineVertex(0, 0, 0, 0), PlineVertex(1, 0, 0, 0), PlineVertex(1, 1, 0, 0), PlineVertex(0, 1, 0, 0)};
}

std::string Hr(HRESULT hr) {
  if (hr == S_OK) return "S_OK";
  if (hr == E_POINTER) return "E_POINTER";
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(hr));
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Every fill member of Face called in turn, each answer written down as
// "member: HRESULT value" (the value read after the call).
template <class Face>
std::vector<std::string> FillAnswers(Face& face) {
  std::vector<std::string> out;
  auto note = [&](const std::string& what, HRESULT hr, const std::string& value = {}) {
    out.push_back(what + ": " + Hr(hr) + (value.empty() ? "" : " " + value));
  };
  KxConstFill mode = static_cast<KxConstFill>(-7);
  auto fillMode = [&] {
    const HRESULT hr = face.get_FillMode(&mode);
    note("get_FillMode", hr, std::to_string(mode));
  };
  note("get_FillMode null", face.get_FillMode(nullptr));
  fillMode();
  note("put_FillMode 3", face.put_FillMode(KxFillModeHatchCross));
  fillMode();

  note("get_FillColor null", face.get_FillColor(nullptr));
  note("get_FillBkColor null", face.get_FillBkColor(nullptr));
  for (auto get : {&Face::get_FillColor, &Face::get_FillBkColor}) {
    kxColor* colour = nullptr;
    const HRESULT hr = (face.*get)(&colour);
    note("get colour", hr, colour ? "object" : "null");
    if (colour) colour->Release();
  }

  auto hatchBlock = [&] {
    CBstr name;
    const HRESULT hr = face.get_hatchBlock(name.out());
    note("get_hatchBlock", hr, "'" + CString(name.str()).ToUtf8() + "'");
  };
  note("get_hatchBlock null", face.get_hatchBlock(nullptr));
  hatchBlock();
  note("put_hatchBlock NAMED", face.put_hatchBlock(CBstr(u"NAMED").get()));
  hatchBlock();
  note("put_hatchBlock null", face.put_hatchBlock(nullptr));
  hatchBlock();

  using Get = HRESULT (Face::*)(double*);
  for (const auto& [name, get, put] : {std::tuple{"hatchScale", Get{&Face::get_hatchScale}, &Face::put_hatchScale},
                                       std::tuple{"hatchAngle", Get{&Face::get_hatchAngle}, &Face::put_hatchAngle}}) {
    double number = -1.0;
    note(std::string("get_") + name + " null", (face.*get)(nullptr));
    for (const double value : {2.5, 0.0, -0.25}) {
      HRESULT hr = (face.*get)(&number);
      note(std::string("get_") + name, hr, Number(number));
      note(std::string("put_") + name + " " + Number(value), (face.*put)(value));
    }
    const HRESULT hr = (face.*get)(&number);
    note(std::string("get_") + name, hr, Number(number));
  }

  auto getPattern = [&] {
    kxHatchPattern* pattern = nullptr;
    const HRESULT hr = face.GetHatchPattern(&pattern);
    note("GetHatchPattern", hr, pattern ? "object" : "null");
    if (!pattern) return;
    CBstr name;
    const HRESULT named = pattern->get_Name(name.out());
    note("its name", named, CString(name.str()).ToUtf8());
    pattern->Release();
  };
  note("SetHatchPattern null", face.SetHatchPattern(nullptr));
  note("GetHatchPattern null", face.GetHatchPattern(nullptr));
  getPattern();
  const KxComRef<CkxHatchPattern> sample =
      KxComRef<CkxHatchPattern>::Attach(new CkxHatchPattern(quarn::test::SampleRecord()));
  note("SetHatchPattern sample", face.SetHatchPattern(sample.get()));
  fillMode();
  getPattern();
  hatchBlock();

  for (const bool boundary : {true, false}) {
    const std::string which = boundary ? "ShowBoundary" : "DrawPatternMethod2";
    auto get = [&](VARIANT_BOOL* value) {
      return boundary ? face.get_ShowBoundary(value) : face.get_DrawPatternMethod2(value);
    };
    auto put = [&](VARIANT_BOOL value) {
      return boundary ? face.put_ShowBoundary(value) : face.put_DrawPatternMethod2(value);
    };
    VARIANT_BOOL flag = 7;
    note("get_" + which + " null", get(nullptr));
    for (const VARIANT_BOOL value : {VARIANT_BOOL{0}, VARIANT_BOOL{-1}, VARIANT_BOOL{0}}) {
      const HRESULT hr = get(&flag);
      note("get_" + which, hr, std::to_string(flag));
      note("put_" + which + " " + std::to_string(value), put(value));
    }
    const HRESULT hr = get(&flag);
    note("get_" + which, hr, std::to_string(flag));
    fillMode();
  }

  LONG transparency = -1;
  note("get_SolidFillTransparency null", face.get_SolidFillTransparency(nullptr));
  for (const LONG value : {40L, 300L, -5L}) {
    const HRESULT hr = face.get_SolidFillTransparency(&transparency);
    note("get_SolidFillTransparency", hr, std::to_string(transparency));
    note("put_SolidFillTransparency " + std::to_string(value), face.put_SolidFillTransparency(value));
  }
  const HRESULT hr = face.get_SolidFillTransparency(&transparency);
  note("get_SolidFillTransparency", hr, std::to_string(transparency));
  return out;
}

// The kind's own interface, which the list's reference keeps alive.
template <class Face>
Face& Ask(CKxFigure& figure, const IID& iid) {
  Face* out = nullptr;
  EXPECT_EQ(S_OK, figure.ExternalQueryInterface(iid, reinterpret_cast<void**>(&out)));
  out->Release();
  return *out;
}

struct FilledKind {
  const char* name;
  CKxFigure* (*make)();
  std::function<std::vector<std::string>(CKxFigure&)> answers;
  std::function<IDispatch&(CKxFigure&)> dispatch;
  DISPID hatchScaleId;
};

template <class Face>
FilledKind Kind(const char* name, const IID& iid, CKxFigure* (*make)(), DISPID hatchScaleId) {
  return {name, make, [&iid](CKxFigure& figure) { return FillAnswers(Ask<Face>(figure, iid)); },
          [&iid](CKxFigure& figure) -> IDispatch& { return Ask<Face>(figure, iid); }, hatchScaleId};
}

CKxFigure* MakeArc() { return new CKxArc(KxPoint3d{1, 2, 0}, 3.0, 0.5, 2.0); }
CKxFigure* MakeCircle() { return new CKxCircle(KxPoint3d{1, 2, 0}, 3.0); }
CKxFigure* MakeEllipse() {
  auto* ellipse = new CKxEllipse;
  ellipse->SetAxesValue(0.0, 2.0, 1.0);
  return ellipse;
}
CKxFigure* MakePolyline() { return new CKxPolyLine(Square(), kKxPlineClosed); }
CKxFigure* MakeRectangle() { return new CKxRect(KxPoint3d{1, 2, 0}, 3.0, 2.0); }
CKxFigure* MakePolyhatch() {
  auto* hatch = new CKxPolyHatch;
  hatch->AppendBoundary(Square(), 0, true);
  return hatch;
}
CKxFigure* MakeImage() { return new CKxImage; }

const std::vector<FilledKind>& FilledKinds() {
  static const std::vector<FilledKind> kinds = {
      Kind<kxArc>("arc", IID_kxArc, &MakeArc, 0x1c),
      Kind<kxCircle>("circle", IID_kxCircle, &MakeCircle, 0x1a),
      Kind<kxEllipse>("ellipse", IID_kxEllipse, &MakeEllipse, 0x1c),
      Kind<kxPolyline>("polyline", IID_kxPolyline, &MakePolyline, 0x20),
      Kind<kxRect>("rectangle", IID_kxRect, &MakeRectangle, 0x19),
      Kind<kxPolyhatch>("polyhatch", IID_kxPolyhatch, &MakePolyhatch, 0x19),
      Kind<kxImage>("image", IID_kxImage, &MakeImage, 0x19),
  };
  return kinds;
}

class FillAutomation : public quarn::test::EntityDrawing {
 protected:
  FillAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~FillAutomation() override { KxReleaseTypeInfos(); }
};

// What every closed entity answers, FillAnswers' steps from a new entity.
const std::vector<std::string>& ExpectedAnswers() {
  static const std::vector<std::string> answers = {
      "get_FillMode null: E_POINTER",
      "get_FillMode: S_OK 0",
      "put_FillMode 3: S_OK",
      "get_FillMode: S_OK 3",
      "get_FillColor null: E_POINTER",
      "get_FillBkColor null: E_POINTER",
      "get colour: S_OK object",
      "get colour: S_OK object",
      "get_hatchBlock null: E_POINTER",
      "get_hatchBlock: S_OK ''",
      "put_hatchBlock NAMED: S_OK",
      "get_hatchBlock: S_OK 'NAMED'",
      "put_hatchBlock null: S_OK",
      "get_hatchBlock: S_OK ''",
      "get_hatchScale null: E_POINTER",
      "get_hatchScale: S_OK 1",
      "put_hatchScale 2.5: S_OK",
      "get_hatchScale: S_OK 2.5",
      "put_hatchScale 0: S_OK",
      "get_hatchScale: S_OK 0",
      "put_hatchScale -0.25: S_OK",
      "get_hatchScale: S_OK -0.25",
      "get_hatchAngle null: E_POINTER",
      "get_hatchAngle: S_OK 0",
      "put_hatchAngle 2.5: S_OK",
      "get_hatchAngle: S_OK 2.5",
      "put_hatchAngle 0: S_OK",
      "get_hatchAngle: S_OK 0",
      "put_hatchAngle -0.25: S_OK",
      "get_hatchAngle: S_OK -0.25",
      "SetHatchPattern null: S_OK",
      "GetHatchPattern null: E_POINTER",
      "GetHatchPattern: S_OK null",
      "SetHatchPattern sample: S_OK",
      "get_FillMode: S_OK 12",
      "GetHatchPattern: S_OK object",
      "its name: S_OK ANSI",
      "get_hatchBlock: S_OK 'ANSI'",
      "get_ShowBoundary null: E_POINTER",
      "get_ShowBoundary: S_OK 1",
      "put_ShowBoundary 0: S_OK",
      "get_ShowBoundary: S_OK 0",
      "put_ShowBoundary -1: S_OK",
      "get_ShowBoundary: S_OK 1",
      "put_ShowBoundary 0: S_OK",
      "get_ShowBoundary: S_OK 0",
      "get_FillMode: S_OK 12",
      "get_DrawPatternMethod2 null: E_POINTER",
      "get_DrawPatternMethod2: S_OK 0",
      "put_DrawPatternMethod2 0: S_OK",
      "get_DrawPatternMethod2: S_OK 0",
      "put_DrawPatternMethod2 -1: S_OK",
      "get_DrawPatternMethod2: S_OK 1",
      "put_DrawPatternMethod2 0: S_OK",
      "get_DrawPatternMethod2: S_OK 0",
      "get_FillMode: S_OK 12",
      "get_SolidFillTransparency null: E_POINTER",
      "get_SolidFillTransparency: S_OK 255",
      "put_SolidFillTransparency 40: S_OK",
      "get_SolidFillTransparency: S_OK 40",
      "put_SolidFillTransparency 300: S_OK",
      "get_SolidFillTransparency: S_OK 255",
      "put_SolidFillTransparency -5: S_OK",
      "get_SolidFillTransparency: S_OK 0",
  };
  return answers;
}

TEST_F(FillAutomation, EveryKindGivesTheFillGroupsAnswers) {
  for (const FilledKind& kind : FilledKinds()) {
    CKxFigure* figure = AddToModel(kind.make());
    const std::vector<std::string> answers = kind.answers(*figure);
    ASSERT_EQ(answers.size(), ExpectedAnswers().size()) << kind.name;
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], ExpectedAnswers()[i]) << kind.name;
    // The changes went through the entity's own undo record and drawing.
    EXPECT_GT(Undo().GetRecordCount(), 0u) << kind.name;
    EXPECT_EQ(figure->GetIDispatch(FALSE), Undo().GetRecordObject(0)) << kind.name;
    EXPECT_TRUE(document->IsModified()) << kind.name;
  }
}

TEST_F(FillAutomation, DispatchIdsOfTheFillMembers) {
  const std::pair<const char16_t*, DISPID> shared[] = {
      {u"FillBkColor", 0x13b7},        {u"FillColor", 0x13b8},
      {u"FillMode", 0x13b5},           {u"hatchBlock", 0x13b6},
      {u"hatchAngle", 0x3ea},          {u"SetHatchPattern", 0x13d2},
      {u"GetHatchPattern", 0x13d3},    {u"ShowBoundary", 0x13f5},
      {u"DrawPatternMethod2", 0x13f8}, {u"SolidFillTransparency", 0x13fa},
  };
  for (const FilledKind& kind : FilledKinds()) {
    IDispatch& face = kind.dispatch(*AddToModel(kind.make()));
    for (const auto& [name, id] : shared) EXPECT_EQ(IdOf(face, name), id) << kind.name << " " << CString(name).ToUtf8();
    EXPECT_EQ(IdOf(face, u"hatchScale"), kind.hatchScaleId) << kind.name;
  }
}

TEST_F(FillAutomation, LateBoundCallsReachTheSameMembers) {
  for (const FilledKind& kind : FilledKinds()) {
    IDispatch& face = kind.dispatch(*AddToModel(kind.make()));
    EXPECT_EQ(S_OK, PutByName(face, u"FillMode", CVariant(LONG{KxFillModeSolid}))) << kind.name;
    EXPECT_EQ(S_OK, PutByName(face, u"hatchBlock", CVariant(u"LATE"))) << kind.name;
    EXPECT_EQ(S_OK, PutByName(face, u"hatchScale", CVariant(4.0))) << kind.name;
    EXPECT_EQ(S_OK, PutByName(face, u"hatchAngle", CVariant(0.5))) << kind.name;
    EXPECT_EQ(S_OK, PutByName(face, u"DrawPatternMethod2", CVariant(true))) << kind.name;
    EXPECT_EQ(S_OK, PutByName(face, u"SolidFillTransparency", CVariant(LONG{90}))) << kind.name;
    EXPECT_EQ(GetByName(face, u"FillMode").get().lVal, KxFillModeSolid) << kind.name;
    EXPECT_EQ(quarn::test::TextOf(GetByName(face, u"hatchBlock").get()), CString(u"LATE")) << kind.name;
    EXPECT_EQ(GetByName(face, u"hatchScale").get().dblVal, 4.0) << kind.name;
    EXPECT_EQ(GetByName(face, u"hatchAngle").get().dblVal, 0.5) << kind.name;
    EXPECT_EQ(GetByName(face, u"DrawPatternMethod2").get().boolVal, 1) << kind.name;
    EXPECT_EQ(GetByName(face, u"SolidFillTransparency").get().lVal, 90) << kind.name;
    EXPECT_EQ(GetByName(face, u"FillColor").vt(), VT_DISPATCH) << kind.name;
  }
}

// The image declares ShowBoundary itself: display flag 16, the fill word
// untouched. The rectangle it derives from answers with the fill's flag 64.
TEST_F(FillAutomation, TheImageAnswersShowBoundaryItself) {
  CKxImage* image = AddToModel(new CKxImage);
  CKxRect* rectangle = AddToModel(new CKxRect(KxPoint3d{1, 2, 0}, 3.0, 2.0));
  ASSERT_EQ(S_OK, Ask<kxImage>(*image, IID_kxImage).put_ShowBoundary(0));
  ASSERT_EQ(S_OK, Ask<kxRect>(*rectangle, IID_kxRect).put_ShowBoundary(0));
  EXPECT_EQ(image->GetDisplay() & CKxImage::kNoBorder, CKxImage::kNoBorder);
  EXPECT_EQ(image->Fill().GetFillMode(), 0);
  EXPECT_EQ(rectangle->Fill().GetFillMode(), 64);
  ASSERT_EQ(S_OK, Ask<kxImage>(*image, IID_kxImage).put_ShowBoundary(-1));
  EXPECT_EQ(image->GetDisplay() & CKxImage::kNoBorder, 0);
}

}  // namespace
