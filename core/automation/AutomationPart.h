#pragma once

// The interface part of a drawing object (any command target of the model):
// the generated forwarding layers of the interface's whole chain over one
// bottom that shares the owner's reference count and answers IDispatch from
// the type information. Each member calls the owner's plain C++ member of
// the same name (typelib/runtime/MemberCall.h gives the rules). The part
// holds the owner reference and nothing else.
//
//   KxAutomationPart<kxLight, CKxLight> m_interface{*this};
//   LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }

#include <memory>
#include <new>

#include "core/automation/TypedDispatch.h"
#include "platform/mfc/TargetUnknown.h"

template <class Interface, class Owner>
using KxAutomationPart = typename KxInterfaceTraits<Interface>::template Parts<
    KxTypedDispatch<KxTargetUnknown<Interface, Owner>, Interface>>;

// Where a part made on demand lives: in a record beside its owner, which
// the owner makes when the first of what it holds is needed. The slot owns
// the part from then on, so every answer is the same interface.
class KxAutomationPartSlot {
 public:
  template <class Part>
  Part* Get() const {
    return static_cast<Part*>(m_part.get());
  }
  // Null when there is no memory for the part.
  template <class Part, class... Args>
  Part* Make(Args&... args) noexcept {
    m_part = Held(new (std::nothrow) Part(args...),
                  [](void* part) { std::default_delete<Part>()(static_cast<Part*>(part)); });
    return Get<Part>();
  }

 private:
  using Held = std::unique_ptr<void, void (*)(void*)>;
  Held m_part{nullptr, [](void*) {}};
};

// The same part made when a client first asks for one of its interfaces, for
// the objects a drawing holds by the hundred thousand (figures): one that
// never meets a client carries nothing for it, not even a pointer. Once made,
// the part stays with its owner in the slot the owner gives for the
// interface (Owner::AutomationPartSlot<Interface>()).
//
//   LPUNKNOWN GetEntityInterface(const IID& iid) override {
//     return KxAutomationPartOnDemand<kxLine, CKxLine>::AnswerFor(*this, iid);
//   }
template <class Interface, class Owner>
class KxAutomationPartOnDemand {
 public:
  using Part = KxAutomationPart<Interface, Owner>;

  // Null for an interface the part does not answer, and when there is no
  // memory for the part or its slot (the query then finds no interface).
  static IUnknown* AnswerFor(Owner& owner, REFIID iid) noexcept {
    if (!KxInterfaceTraits<Interface>::Answers(iid)) return nullptr;
    KxAutomationPartSlot* slot = nullptr;
    try {
      slot = &owner.template AutomationPartSlot<Interface>();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    Part* part = slot->template Get<Part>();
    if (!part) part = slot->template Make<Part>(owner);
    return part ? part->AnswerFor(iid) : nullptr;
  }
};
