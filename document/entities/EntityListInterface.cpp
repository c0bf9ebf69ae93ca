/*
 * Answers the kxEntities calls of automation clients by passing them to the list. BSTR text
 * becomes CString, VARIANT points go on as they came, and a member or new entity goes out as an
 * interface pointer with a reference for the caller. An ordinary miss, such as an unknown handle
 * or a point that does not convert, is S_OK with a null or zero result, so clients must look at
 * the result and not at the HRESULT alone. The typed add methods share one shape: call the factory
 * with append on, so that the list holds the entity, then query the interface to hand out.
 */
#include "document/entities/EntityListInterface.h"

#include "core/automation/DispatchHelpers.h"
#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/variant/EnumVariant.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "typelib/generated/line.h"

namespace {

using XList = CKxEntityList::XinterfaceKxEntityList;

// The member's kxFigure interface with a reference for the caller; null when
// there is no member or it does not answer kxFigure.
kxFigure* FigureInterface(CKxObject* member) {
  if (!member) return nullptr;
  IDispatch* dispatch = member->GetIDispatch(FALSE);
  kxFigure* figure = nullptr;
  // GetIDispatch(FALSE) lends the pointer, so it is not released here; the reference the caller
  // must release comes from QueryInterface.
  if (!dispatch || FAILED(dispatch->QueryInterface(IID_kxFigure, reinterpret_cast<void**>(&figure)))) {
    return nullptr;
  }
  return figure;
}

// Shared by the navigation, index and handle lookups: a missing member arrives as null and leaves
// as a null figure with S_OK.
HRESULT HandOut(CKxObject* member, kxFigure** out) {
  if (!out) return E_POINTER;
  *out = FigureInterface(member);
  return S_OK;
}

// A new entity as its own interface iid (a null result when it has none).
template <class Interface>
HRESULT HandOutNew(IDispatch* entity, Interface** out, const IID& iid = IID_kxFigure) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The factory's pointer carries no reference of its own; the list keeps the entity alive, and
  // QueryInterface adds the reference the caller owns.
  if (entity) entity->QueryInterface(iid, reinterpret_cast<void**>(out));
  return S_OK;
}

// Puts a yes or no in out, with S_OK in both cases: a refusal is an answer and not an error.
HRESULT Answer(bool value, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = value ? 1 : 0;
  return S_OK;
}

// A null BSTR stands for an empty string in COM, so the CString is built from one instead of from
// a null pointer.
CString Text(BSTR text) { return CString(text ? text : u""); }

}  // namespace

// --- the collection ------------------------------------------------------------

HRESULT XList::get_Start(kxFigure** out) { return HandOut(m_list.Start(), out); }
HRESULT XList::get_Last(kxFigure** out) { return HandOut(m_list.Last(), out); }
HRESULT XList::get_Next(kxFigure** out) { return HandOut(m_list.Next(), out); }
HRESULT XList::get_Previous(kxFigure** out) { return HandOut(m_list.Prev(), out); }

HRESULT XList::SetPosition(IDispatch* entity, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = 0;
  if (!entity) return S_OK;
  kxFigure* figure = nullptr;
  // Asking for kxFigure first turns away objects of other kinds with a zero answer before
  // FromDispatch sees them.
  if (FAILED(entity->QueryInterface(IID_kxFigure, reinterpret_cast<void**>(&figure))) || !figure) return S_OK;
  CKxObject* object = ::FromDispatch(figure);
  figure->Release();
  return Answer(object && m_list.SetPosition(object), out);
}

HRESULT XList::get_Item(LONG index, kxFigure** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (index < 0 || index >= m_list.GetCount()) return S_OK;
  const POSITION position = m_list.FindIndex(index);
  return HandOut(position ? m_list.GetAt(position) : nullptr, out);
}

HRESULT XList::get__NewEnum(IUnknown** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto count = static_cast<ULONG>(m_list.GetCount());
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, count);
  if (!items) return E_OUTOFMEMORY;
  LONG index = 0;
  HRESULT result = S_OK;
  // GetNext moves pos on before the continue below, and ++index sits in the loop head, so a
  // skipped member still uses up its place: with the second of three members lacking kxFigure,
  // elements 0 and 2 are filled and 1 stays empty. The index test keeps the writes inside the
  // array should the walk yield more than count.
  for (POSITION pos = m_list.GetHeadPosition(); pos && SUCCEEDED(result) && index < static_cast<LONG>(count);
       ++index) {
    kxFigure* figure = FigureInterface(m_list.GetNext(pos));
    if (!figure) continue;  // the element stays empty
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_DISPATCH;
    item.pdispVal = figure;  // the array takes its own reference
    result = SafeArrayPutElement(items, &index, &item);
    figure->Release();
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(result)) result = CEnumVariant::Create(items, count, &enumerator);
  SafeArrayDestroy(items);
  if (FAILED(result)) return result;
  return enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
}

HRESULT XList::get_Count(LONG* out) {
  if (!out) return E_POINTER;
  *out = static_cast<LONG>(m_list.GetCount());
  return S_OK;
}

HRESULT XList::Add(BSTR /*name*/, kxFigure** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

HRESULT XList::FindName(BSTR name, kxFigure** out) { return HandOut(m_list.FindHandle(Text(name)), out); }

HRESULT XList::AddItem(IDispatch* object, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = 0;
  if (!object) return S_OK;
  IDispatch* dispatch = nullptr;
  // The list's AddItem takes no reference itself, so one is taken beforehand for it to keep.
  if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch) {
    return S_OK;
  }
  const bool appended = m_list.AddItem(dispatch);
  // Appended, the reference taken here is the list's; otherwise it goes back.
  if (!appended) dispatch->Release();
  return Answer(appended, out);
}

HRESULT XList::RemoveItem(IDispatch* object, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = 0;
  return object ? Answer(m_list.RemoveItem(object), out) : S_OK;
}

HRESULT XList::ChangeOrder(IDispatch* object, SHORT toBack) {
  // The qualified call picks the base class's ChangeOrder. An object FromDispatch gives nothing
  // for is passed over, still with S_OK.
  if (CKxObject* member = ::FromDispatch(object)) m_list.CKxObList::ChangeOrder(member, toBack);
  return S_OK;
}

HRESULT XList::EraseAll() {
  m_list.ReleaseAllIfOwner();
  return S_OK;
}

HRESULT XList::MoveBefore(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = 0;
  CKxObject* a = ::FromDispatch(source);
  CKxObject* b = ::FromDispatch(destination);
  // If either object cannot be resolved, the 0 set above stands. The base answers with a BOOL,
  // which the test against FALSE folds into the bool Answer takes.
  return a && b ? Answer(m_list.CKxObList::MoveBefore(a, b) != FALSE, out) : S_OK;
}

HRESULT XList::MoveAfter(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = 0;
  CKxObject* a = ::FromDispatch(source);
  CKxObject* b = ::FromDispatch(destination);
  return a && b ? Answer(m_list.CKxObList::MoveAfter(a, b) != FALSE, out) : S_OK;
}

// --- the typed add methods -------------------------------------------------------

HRESULT XList::AddPolyLine(VARIANT vertexArray, kxFigure** out) {
  return HandOutNew(m_list.AddPolyLine(vertexArray, true), out);
}

HRESULT XList::AddLine(VARIANT startPoint, VARIANT endPoint, kxLine** out) {
  // A line goes out as kxLine; the other typed add methods use the default, kxFigure.
  return HandOutNew(m_list.AddLine(startPoint, endPoint, true), out, IID_kxLine);
}

HRESULT XList::AddArc(VARIANT centerPoint, double radius, double startAngle, double endAngle, kxFigure** out) {
  return HandOutNew(m_list.AddArc(centerPoint, radius, startAngle, endAngle, true), out);
}

HRESULT XList::AddText(BSTR textString, VARIANT insertionPoint, double height, kxFigure** out) {
  return HandOutNew(m_list.AddText(Text(textString), insertionPoint, height, true), out);
}

HRESULT XList::AddCircle(VARIANT centerPoint, double radius, kxFigure** out) {
  return HandOutNew(m_list.AddCircle(centerPoint, radius, true), out);
}

HRESULT XList::InsertBlock(VARIANT insertionPoint, BSTR name, double xscale, double yscale, double rotation,
                           kxFigure** out) {
  // A null result covers a bad point as well as a name that could not be resolved to a block; S_OK
  // is returned for both.
  return HandOutNew(m_list.InsertBlock(insertionPoint, Text(name), xscale, yscale, rotation, true), out);
}

HRESULT XList::AddAttrib(VARIANT_BOOL invisibleMode, BSTR tagString, BSTR promptString, BSTR valueString,
                         VARIANT insPoint, double height, kxFigure** out) {
  // invisibleMode goes on as the 16-bit value it is, so VARIANT_TRUE reaches the factory as -1.
  return HandOutNew(m_list.AddAttrib(invisibleMode, Text(tagString), Text(promptString), Text(valueString),
                                     insPoint, height, true),
                    out);
}

HRESULT XList::AddEllipse(VARIANT centerPoint, double majorLength, double minorLength, kxFigure** out) {
  return HandOutNew(m_list.AddEllipse(centerPoint, majorLength, minorLength, true), out);
}

HRESULT XList::AddRect(VARIANT insertionPoint, double width, double height, kxFigure** out) {
  return HandOutNew(m_list.AddRect(insertionPoint, width, height, true), out);
}

HRESULT XList::AddImage(BSTR fileName, VARIANT insertionPoint, double scale, kxFigure** out) {
  return HandOutNew(m_list.AddImage(Text(fileName), insertionPoint, scale, true), out);
}

HRESULT XList::AddDimAligned(VARIANT extLine1Point, VARIANT extLine2Point, VARIANT linePosition, kxFigure** out) {
  return HandOutNew(m_list.AddDimAligned(extLine1Point, extLine2Point, linePosition, true), out);
}

HRESULT XList::AddDimRotated(VARIANT extLine1Point, VARIANT extLine2Point, VARIANT linePosition,
                             double rotationAngle, kxFigure** out) {
  return HandOutNew(m_list.AddDimRotated(extLine1Point, extLine2Point, linePosition, rotationAngle, true), out);
}

HRESULT XList::AddPoint(VARIANT point, kxFigure** out) { return HandOutNew(m_list.AddPoint(point, true), out); }

HRESULT XList::Add3DFace(VARIANT vertexList, kxFigure** out) {
  return HandOutNew(m_list.Add3DFace(vertexList, true), out);
}

HRESULT XList::AddPolyFace(VARIANT vertexList, VARIANT faceList, kxFigure** out) {
  return HandOutNew(m_list.AddPolyFace(vertexList, faceList, true), out);
}

HRESULT XList::AddDimDiameter(VARIANT defPoint1, VARIANT defPoint2, kxFigure** out) {
  return HandOutNew(m_list.AddDimDiameter(defPoint1, defPoint2, true), out);
}

HRESULT XList::AddDimRadial(VARIANT centerPoint, VARIANT defPoint2, kxFigure** out) {
  // The arguments keep the client's order here; the factory is what reads defPoint2 first.
  return HandOutNew(m_list.AddDimRadial(centerPoint, defPoint2, true), out);
}

HRESULT XList::AddPolyHatch(kxFigure** out) { return HandOutNew(m_list.AddPolyHatch(true), out); }

HRESULT XList::AddViewPort(VARIANT centerPoint, double width, double height, kxFigure** out) {
  return HandOutNew(m_list.AddViewPort(centerPoint, width, height, true), out);
}

HRESULT XList::AddDimAngular(VARIANT angleVertex, VARIANT firstEndPoint, VARIANT secondEndPoint,
                             VARIANT linePosition, kxFigure** out) {
  // If one of the four points does not convert, the factory returns null and nothing joins the
  // list.
  return HandOutNew(m_list.AddDimAngular(angleVertex, firstEndPoint, secondEndPoint, linePosition, true), out);
}
