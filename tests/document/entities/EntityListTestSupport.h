/*
 * Lets the entity list's factories run without any real entity class. While a FakeKinds lives,
 * each kind's values type leads to a MakeFake that builds a FakeEntity and has Keep copy the
 * values into the matching field. The settings the list then hands over through the target
 * interfaces are recorded in further fields. A test turns the returned IDispatch back with AsFake
 * and reads those public fields. The maker registrations are shared by the whole program, so two
 * FakeKinds must not overlap: the first to go would clear the makers of the other.
 */
#pragma once

// A stand-in entity kind for the entity-list tests: one class that takes any
// type code, keeps the values its maker was handed and the settings the list
// gave it, and answers kxFigure (with its built-in IDispatch; the tests only
// compare pointers and never call kxFigure's own slots).

#include "core/figure/Figure.h"
#include "document/entities/EntityMakers.h"
#include "document/entities/EntitySettingsTargets.h"
#include "typelib/generated/figure.h"

namespace quarn::test {

// Implements all the settings targets at once, so a single class can stand for filled, text,
// dimension and insert kinds. The recording fields start at 0xFFFF, -1.0, null or false, which
// makes a call that never came visible.
class FakeEntity : public CKxFigure,
                   public KxFilledEntity,
                   public KxStyledTextEntity,
                   public KxStyledDimensionEntity,
                   public KxAttributedInsert {
 public:
  explicit FakeEntity(DWORD code) : CKxFigure(code, u"KXFAKE") { ++made; }

  void* GetInterface(const IID& iid) override {
    // FALSE means that no reference is added for the caller.
    if (iid == IID_kxFigure) return GetIDispatch(FALSE);
    return CKxFigure::GetInterface(iid);
  }

  void SetFillSettings(WORD mode, const kxCmEntityColor* fill, const kxCmEntityColor* back) override {
    fillMode = mode;
    // Notes that both colours were handed over, without keeping the pointers or their contents.
    fillGiven = fill != nullptr && back != nullptr;
  }
  void SetTextStyle(CKxObject* style, const CString& name) override {
    textStyle = style;
    styleName = name;
  }
  void SetTextHeight(double value) override { height = value; }
  void SetTextJustify(WORD hor, WORD ver) override {
    horJustify = hor;
    verJustify = ver;
  }
  // Shares styleName with SetTextStyle, so the later call wins; textStyle and dimStyle tell which
  // kind of style was set.
  void SetDimStyle(CKxObject* style, const CString& name) override {
    dimStyle = style;
    styleName = name;
  }
  void CreateAttributes() override { attributesMade = true; }

  KxArcValues arc;
  KxAttribValues attrib;
  KxDimensionValues dimension;
  KxEllipseValues ellipse;
  KxInsertValues insert;
  KxLineValues line;
  KxTextValues text;

  WORD fillMode = 0xFFFF;
  bool fillGiven = false;
  CKxObject* textStyle = nullptr;
  CKxObject* dimStyle = nullptr;
  CString styleName;
  double height = -1.0;
  WORD horJustify = 0xFFFF;
  WORD verJustify = 0xFFFF;
  bool attributesMade = false;

  // Counts constructions and is never lowered on destruction, so tests compare it before and
  // after.
  static inline int made = 0;
};

inline void Keep(FakeEntity& e, const KxArcValues& v) { e.arc = v; }
inline void Keep(FakeEntity& e, const KxAttribValues& v) { e.attrib = v; }
inline void Keep(FakeEntity& e, const KxDimensionValues& v) { e.dimension = v; }
inline void Keep(FakeEntity& e, const KxEllipseValues& v) { e.ellipse = v; }
inline void Keep(FakeEntity& e, const KxInsertValues& v) { e.insert = v; }
inline void Keep(FakeEntity& e, const KxLineValues& v) { e.line = v; }
inline void Keep(FakeEntity& e, const KxTextValues& v) { e.text = v; }
// Catches the kinds that have no field above, such as circles and points, and drops their values.
// The plain overloads win for their own types.
template <class Values>
void Keep(FakeEntity&, const Values&) {}

// The code is a template argument because a maker receives nothing but the values. The new entity
// carries its first reference out to the caller.
template <class Values, DWORD code>
CKxFigure* MakeFake(const Values& values) {
  auto* entity = new FakeEntity(code);
  Keep(*entity, values);
  return entity;
}

// Registers the stand-in for every kind while it lives.
class FakeKinds {
 public:
  FakeKinds() { Register(true); }
  ~FakeKinds() { Register(false); }
  // A copy's destructor would unregister the makers while the original still relied on them.
  FakeKinds(const FakeKinds&) = delete;
  FakeKinds& operator=(const FakeKinds&) = delete;

 private:
  template <class Values, DWORD code>
  static void One(bool on) {
    KxRegisterEntityMaker<Values>(on ? &MakeFake<Values, code> : nullptr);
  }
  static void Register(bool on) {
    // Pairs each values type with the type code its figures carry. A kind without a line here has
    // no maker, so its factory would return null.
    One<Kx3DFaceValues, 18>(on);
    One<KxArcValues, 1>(on);
    One<KxAttribValues, 2>(on);
    One<KxCircleValues, 4>(on);
    One<KxDimensionValues, 15>(on);
    One<KxEllipseValues, 11>(on);
    One<KxImageValues, 13>(on);
    One<KxInsertValues, 5>(on);
    One<KxLineValues, 7>(on);
    One<KxPointValues, 17>(on);
    One<KxPolyFaceValues, 19>(on);
    One<KxPolyHatchValues, 20>(on);
    One<KxPolyLineValues, 8>(on);
    One<KxRectValues, 12>(on);
    One<KxTextValues, 9>(on);
    One<KxViewPortValues, 21>(on);
  }
};

// Adds no reference, so the result is borrowed. An object of another class gives null, which the
// tests check before they go on.
inline FakeEntity* AsFake(IDispatch* dispatch) {
  return dynamic_cast<FakeEntity*>(CCmdTarget::FromIDispatch(dispatch));
}

}  // namespace quarn::test
