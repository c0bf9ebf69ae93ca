#pragma once

// Decoding the graphics stream of a proxy entity into ordinary entities:
// the stream's records draw circles, arcs, polylines, meshes and lines and
// set the colour, layer, line type, fill, weight, scale, thickness and the
// transformation that the entities after them take.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/geometry/Matrix.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxFigure;

// What the records may name of the document: its live layers in table
// order and the size of its line-type table.
struct KxProxyDocumentTables {
  std::vector<CString> layerNames;
  int lineTypeCount = 0;
};

class KxProxyGraphicsDecoder {
 public:
  // The nesting the stream's push records may reach.
  static constexpr int kMatrixStackSize = 16;

  // The stream's first 8 bytes are a header of no use here.
  KxProxyGraphicsDecoder(std::span<const BYTE> bytes, KxProxyDocumentTables tables);

  // True once every record was read, or a record's size was below its
  // header or past the end of the stream: what follows it is not trusted.
  bool AtEnd() const { return m_cursor >= m_bytes.size(); }

  // Decodes the record at the cursor and moves to the next one: the entity
  // it draws (the caller holds its only reference), or null for a record
  // that only changes the state, a kind that is not drawn, fields that do
  // not fit in the record, and points that give no circle.
  KxObjectRef<CKxFigure> ParseProxyGraphics();

 private:
  struct Record;

  KxObjectRef<CKxFigure> Decode(const Record& record);
  void Finish(CKxFigure& figure) const;
  void SetColorNumber(std::int32_t number);
  void SetLayerNumber(std::int32_t number);
  void SetLineTypeNumber(std::int32_t number);
  void PushMatrix(const double (&elements)[16]);
  void PopMatrix() { m_depth = m_depth > 0 ? m_depth - 1 : 0; }

  std::span<const BYTE> m_bytes;
  std::size_t m_cursor;
  KxProxyDocumentTables m_tables;
  kxCmEntityColor m_color{kxCmEntityColor::kByLayerIndex};
  CString m_layerName;
  WORD m_penStyle = 0;
  DWORD m_fill = 0;
  DWORD m_lineWeight = 0;
  double m_lineTypeScale = 1.0;
  double m_thickness = 0.0;
  std::array<KxMatrix, kMatrixStackSize> m_matrices;
  int m_depth = 0;
};
