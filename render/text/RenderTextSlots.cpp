// The render's automation slots that draw a polyline and a text, and measure
// a text, for draw-event handlers.

#include "annotation/textlayout/TextDraw.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/PointList.h"
#include "core/values/PointListValue.h"
#include "platform/com/Bstr.h"
#include "render/core/Render.h"
#include "render/text/TextStyleFace.h"

namespace {

// The length comes from the BSTR itself, so characters after an embedded null are kept. A null
// BSTR is an empty string, as is usual in COM.
std::u16string TextOf(BSTR text) {
  return text != nullptr ? std::u16string(text, SysStringLen(text)) : std::u16string();
}

// Null for a null textStyle; KxTextArgsOfStyle then supplies its fallback face, so a handler may
// leave the style out.
CKxTextStyle* StyleOf(IDispatch* textStyle) {
  return textStyle != nullptr ? FromDispatchAs<CKxTextStyle>(textStyle, IID_kxTextstyle) : nullptr;
}

}  // namespace

// Copies the points into a list of its own and draws them with the normal along +z. An argument
// that is not recognised as a point list draws nothing and still returns S_OK.
HRESULT KxgeoRender::DrawPolylineXyz(kxxyzlist* points, double width) {
  const Ckxxyzlist* list = Ckxxyzlist::FromUnknown(points);
  if (list == nullptr) return S_OK;
  PointList chain;
  for (std::size_t i = 0; i < list->Size(); ++i) chain.AppendPoint(list->At(i).Point());
  DrawPolyline(&chain, KxVector{0.0, 0.0, 1.0}, width);
  return S_OK;
}

// Runs KxDraw::DrawText twice with the same arguments. The measuring pass fills the box, and the
// drawing pass needs it: the shape-font road, for one, takes the text's width from the first two
// corners. The order must therefore stay, and the render is set only for the second pass.
HRESULT KxgeoRender::DrawTextAt(BSTR text, double x, double y, double z, IDispatch* textStyle, double height,
                                double rotation, LONG horizontalJustification, LONG verticalJustification) {
  KxTextDrawArgs args = KxTextArgsOfStyle(StyleOf(textStyle));
  args.text = TextOf(text);
  args.height = height;
  args.insertion = KxPoint3d{x, y, z};
  args.rotation = rotation;
  args.horJust = horizontalJustification;
  args.verJust = verticalJustification;
  KxTextBox box;
  args.mode = kKxTextMeasure;
  KxDraw::DrawText(args, box);
  args.mode = kKxTextDraw;
  args.render = this;
  KxDraw::DrawText(args, box);
  return S_OK;
}

// Each output may be null. The others are zeroed first, so a text that cannot be measured leaves
// zeros; as the result is S_OK then too, done is what tells the caller whether the sizes count.
HRESULT KxgeoRender::GetTextExtent(BSTR text, IDispatch* textStyle, double height, double* width, double* textHeight,
                                   SHORT* done) {
  if (width != nullptr) *width = 0.0;
  if (textHeight != nullptr) *textHeight = 0.0;
  if (done != nullptr) *done = 0;
  KxTextDrawArgs args = KxTextArgsOfStyle(StyleOf(textStyle));
  args.text = TextOf(text);
  args.height = height;
  args.horJust = KxTextHorLeft;
  args.verJust = KxTextVerBaseLine;
  args.mode = kKxTextMeasure;
  KxTextBox box;
  if (!KxDraw::DrawText(args, box)) return S_OK;
  // Corners 0 and 1 span the text's width, and corners 0 and 3 its height. A box of (0, 0), (12,
  // 0), (12, 3), (0, 3) gives 12 and 3.
  if (width != nullptr) *width = KxDistance2d(box[0], box[1]);
  if (textHeight != nullptr) *textHeight = KxDistance2d(box[0], box[3]);
  if (done != nullptr) *done = 1;
  return S_OK;
}
