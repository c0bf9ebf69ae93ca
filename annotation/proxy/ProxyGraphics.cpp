/*
 * Walks a stream of size-prefixed records and keeps a drawing state between them.
 * ParseProxyGraphics checks a record's size, moves the cursor past it and hands its fields to
 * Decode, which either builds a figure or changes the state. Finish then puts the current state on
 * the new figure, so a state record affects only figures that come after it. A null result does
 * not mean the end of the stream; callers loop until AtEnd.
 */
#include "annotation/proxy/ProxyGraphics.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "annotation/proxy/ProxyBytes.h"
#include "annotation/proxy/ProxyShapes.h"
#include "annotation/proxy/ProxyText.h"
#include "core/figure/Figure.h"

namespace {

constexpr std::size_t kStreamHeaderBytes = 8;
constexpr std::size_t kRecordHeaderBytes = 8;

enum ProxyRecordType : std::int32_t {
  kCircle = 2,
  kCircleThrough3Points = 3,
  kArc = 4,
  kArcThrough3Points = 5,
  kPolyline = 6,
  kPolygon = 7,
  kMesh = 8,
  kShell = 9,
  kText = 10,
  kTextWithStyle = 11,
  kLine = 12,
  kLineAlternate = 13,
  kColor = 14,
  kLayer = 16,
  kLineType = 18,
  kFill = 20,
  kTrueColor = 22,
  kLineWeight = 23,
  kLineTypeScale = 24,
  kThickness = 25,
  kPushMatrix = 29,
  kPushMatrix2 = 30,
  kPopMatrix = 31,
};

// The records of one shape each, read by the shape's reader alone.
using ShapeReader = KxObjectRef<CKxFigure> (*)(KxProxyFieldReader&);
constexpr std::pair<std::int32_t, ShapeReader> kShapeReaders[] = {
    {kCircle, KxProxyCircle}, {kCircleThrough3Points, KxProxyCircleThrough3Points},
    {kArc, KxProxyArc},       {kArcThrough3Points, KxProxyArcThrough3Points},
    {kMesh, KxProxyGridMesh}, {kShell, KxProxyShellMesh},
    {kText, KxProxyText},     {kTextWithStyle, KxProxyStyledText},
    {kLine, KxProxyLine},     {kLineAlternate, KxProxyLine},
};

}  // namespace

struct KxProxyGraphicsDecoder::Record {
  std::int32_t type;
  std::span<const BYTE> fields;
};

KxProxyGraphicsDecoder::KxProxyGraphicsDecoder(std::span<const BYTE> bytes, KxProxyDocumentTables tables)
    : m_bytes(bytes), m_cursor(kStreamHeaderBytes), m_tables(std::move(tables)) {}

KxObjectRef<CKxFigure> KxProxyGraphicsDecoder::ParseProxyGraphics() {
  // AtEnd is tested first because a stream shorter than its header starts with the cursor past the
  // end, where the subtraction would wrap. A tail of fewer than 8 bytes cannot hold a record
  // header and ends the stream.
  if (AtEnd() || m_bytes.size() - m_cursor < kRecordHeaderBytes) {
    m_cursor = m_bytes.size();
    return nullptr;
  }
  KxProxyFieldReader header(m_bytes.subspan(m_cursor, kRecordHeaderBytes));
  std::int32_t size = 0, type = 0;
  header.ReadInt(size);
  header.ReadInt(type);
  // The size includes the 8-byte header, so 8 is a record without fields. A size of 0 would leave
  // the cursor in place and the caller's loop running forever. The signed comparison comes first,
  // so a negative size never reaches the cast.
  if (size < static_cast<std::int32_t>(kRecordHeaderBytes) ||
      static_cast<std::size_t>(size) > m_bytes.size() - m_cursor) {
    m_cursor = m_bytes.size();
    return nullptr;
  }
  const Record record{
      type, m_bytes.subspan(m_cursor + kRecordHeaderBytes, static_cast<std::size_t>(size) - kRecordHeaderBytes)};
  // Moving on before decoding keeps the stream in step even when the fields turn out too short or
  // the type is skipped. With the cursor at 8 and a size of 40, the fields are bytes 16 to 47 and
  // the next record starts at 48.
  m_cursor += static_cast<std::size_t>(size);
  KxObjectRef<CKxFigure> figure = Decode(record);
  if (figure) Finish(*figure);
  return figure;
}

KxObjectRef<CKxFigure> KxProxyGraphicsDecoder::Decode(const Record& record) {
  KxProxyFieldReader fields(record.fields);
  // Types that need nothing but their own fields are found here. The switch below has those that
  // change the state or, like the polylines, depend on it.
  for (const auto& [type, read] : kShapeReaders) {
    if (record.type == type) return read(fields);
  }
  switch (record.type) {
    case kPolyline:
    case kPolygon:
      return KxProxyPolyline(fields, record.type == kPolygon, static_cast<WORD>(m_fill));
    case kColor:
    case kLayer:
    case kLineType:
    case kFill:
    case kLineWeight: {
      std::int32_t value = 0;
      if (!fields.ReadInt(value)) return nullptr;
      if (record.type == kColor) SetColorNumber(value);
      if (record.type == kLayer) SetLayerNumber(value);
      if (record.type == kLineType) SetLineTypeNumber(value);
      if (record.type == kFill) m_fill = static_cast<DWORD>(value);
      if (record.type == kLineWeight) m_lineWeight = static_cast<DWORD>(value);
      return nullptr;
    }
    case kTrueColor: {
      BYTE red = 0, green = 0, blue = 0;
      // All three bytes are read before the colour is touched, so a short record leaves it whole.
      if (!fields.ReadByte(red) || !fields.ReadByte(green) || !fields.ReadByte(blue)) return nullptr;
      m_color.SetRed(red);
      m_color.SetGreen(green);
      m_color.SetBlue(blue);
      return nullptr;
    }
    case kLineTypeScale:
    case kThickness: {
      double value = 0.0;
      if (!fields.ReadDouble(value)) return nullptr;
      (record.type == kThickness ? m_thickness : m_lineTypeScale) = value;
      return nullptr;
    }
    case kPushMatrix:
    case kPushMatrix2: {
      double elements[16];
      if (fields.ReadMatrix(elements)) PushMatrix(elements);
      return nullptr;
    }
    case kPopMatrix:
      PopMatrix();
      return nullptr;
    default:
      // Every other type is skipped by its size.
      return nullptr;
  }
}

void KxProxyGraphicsDecoder::Finish(CKxFigure& figure) const {
  // Only the matrix at the current depth is applied; nested levels are not multiplied together.
  // Level 0 is never written by a push, so it serves figures outside any push.
  figure.Transformby(m_matrices[static_cast<std::size_t>(m_depth)], 1);
  figure.SetPenColorValue(m_color.GetColorValue());
  figure.SetPenColorPalette(m_color.GetPalette());
  figure.SetLayerNameText(m_layerName);
  figure.SetPenStyle(m_penStyle);
  figure.SetLineWeight(static_cast<WORD>(m_lineWeight));
  figure.SetLineTypeScale(m_lineTypeScale);
  figure.SetThickness(m_thickness);
  figure.Update();
}

void KxProxyGraphicsDecoder::SetColorNumber(std::int32_t number) {
  // Only the low 16 bits pick out the two special cases: 0x10100 has 256 there and means by layer.
  // Other numbers are passed on whole.
  if ((number & 0xFFFF) == 0)
    m_color.SetByBlock();
  else if ((number & 0xFFFF) == 256)
    m_color.SetByLayer();
  else
    m_color.SetColorIndex(number);
}

void KxProxyGraphicsDecoder::SetLayerNumber(std::int32_t number) {
  // A number outside the table keeps the layer name set before.
  if (number >= 0 && static_cast<std::size_t>(number) < m_tables.layerNames.size())
    m_layerName = m_tables.layerNames[static_cast<std::size_t>(number)];
}

void KxProxyGraphicsDecoder::SetLineTypeNumber(std::int32_t number) {
  constexpr std::int32_t kFirstTablePenStyle = 99;
  if (number == -1)
    m_penStyle = 0xFFFF;
  else if (number == -2)
    m_penStyle = 0xFFFE;
  else if (number == 0)
    m_penStyle = 0;
  else if (number >= 1 && number < m_tables.lineTypeCount)
    m_penStyle = static_cast<WORD>(number + kFirstTablePenStyle);
}

void KxProxyGraphicsDecoder::PushMatrix(const double (&elements)[16]) {
  // At depth 15 a further push replaces the top matrix, which keeps the index inside the
  // 16-element array.
  if (m_depth < kMatrixStackSize - 1) ++m_depth;
  KxMatrix& matrix = m_matrices[static_cast<std::size_t>(m_depth)];
  for (int i = 0; i < 16; ++i) matrix.m[i] = elements[i];
}
