#pragma once

// A drawing of the text tests: a hand-built shape font in the document's
// support folder, a style "Shapes" drawn with it and a style "Faces" drawn
// with the default TrueType face, and texts added to model space.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"

namespace quarn::test {

// The default face's ascent and descent (Liberation Sans: 0.905 and 0.212
// of its em), as fractions of the ascent the text's height is.
inline constexpr double kFaceBoxShare = (905.0 + 212.0) / 905.0;
inline constexpr double kFaceDescentShare = 212.0 / 905.0;

// Above 10, below 2. "A": a stroke 4 up, a pen-up step of 2, a stroke 4
// down, a pen-up step of 2 (it advances 4). "B": a stroke 2 along the
// baseline. "?": a stroke 5 up, then back down and 2 along with the pen up.
inline Bytes HandShapeFont() {
  return ShapeFileImage({Description(10, 2),
                         {65, "A", {1, 0x44, 2, 0x20, 1, 0x4C, 2, 0x20, 0}},
                         {66, "B", {1, 0x20, 0}},
                         {63, "question", {1, 0x54, 2, 0x5C, 0x20, 0}}});
}

class TextDrawing : public DrawingTest {
 protected:
  TextDrawing() {
    const std::filesystem::path fonts = temp.path() / "fonts";
    std::filesystem::create_directories(fonts);
    const Bytes font = HandShapeFont();
    std::ofstream(fonts / "hand.shx", std::ios::binary)
        .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    document->SetSupportPath(CString::FromUtf8(fonts.string()));
    AddStyle(u"Shapes", u"hand");
    AddStyle(u"Faces", u"Arial");
    document->SetModifiedFlag(FALSE);
  }

  CKxTextStyle& AddStyle(const CString& name, const CString& font) {
    CKxTextStyle* style = KxAddTextStyle(document->GetTextStyles(), name);
    style->SetFontFileValue(font);
    style->Update();
    return *style;
  }

  // A left-and-bottom text of height 2 in style, in model space; the
  // drawing then starts unmodified with an empty undo stream.
  CKxText& AddText(const CString& style, const CString& string, const KxPoint3d& at = {10, 20, 0}) {
    auto* text = new CKxText(at, string);
    text->SetStyleNameValue(style);
    text->SetHeightValue(2.0);
    document->GetModelEntities().Add(text);
    text->Update();
    document->SetModifiedFlag(FALSE);
    document->GetUndo()->ReleaseObjects();
    return *text;
  }

  std::size_t UndoRecords() const { return document->GetUndo()->GetRecordCount(); }
  bool Modified() const { return document->IsModified() != FALSE; }
};

}  // namespace quarn::test
