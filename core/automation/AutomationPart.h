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
#include <vector>

#include "core/automation/TypedDispatch.h"
#include "platform/mfc/TargetUnknown.h"

template <class Interface, class Owner>
using KxAutomationPart = typename KxInterfaceTraits<Interface>::template Parts<
    KxTypedDispatch<KxTargetUnknown<Interface, Owner>, Interface>>;

// Where the parts made on demand live: in a record beside their owner,
// which the owner makes when the first of what it holds is needed. Each part
// is kept under its own type, from its making to the owner's end, so every
// answer for an interface is the same part.
class KxAutomationParts {
 public:
  // The owner's part of type Part, made from args on first use; null when
  // there is no memory for it.
  template <class Part, class... Args>
  Part* FindOrMake(Args&... args) noexcept {
    for (const Held& held : m_parts) {
      if (held.tag == &kTag<Part>) return static_cast<Part*>(held.part.get());
    }
    try {
      m_parts.reserve(m_parts.size() + 1);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    // Made as a final class of its own, so that it is deleted as what it is.
    struct Made final : Part {
      using Part::Part;
    };
    Part* part = new (std::nothrow) Made(args...);
    if (!part) return nullptr;
    m_parts.push_back({&kTag<Part>, Pointer(part, [](void* p) { delete static_cast<Made*>(static_cast<Part*>(p)); })});
    return part;
  }

 private:
  template <class Part>
  static constexpr char kTag = 0;
  using Pointer = std::unique_ptr<void, void (*)(void*)>;
  struct Held {
    const void* tag;
    Pointer part;
  };
  std::vector<Held> m_parts;
};

// The same part made when a client first asks for one of its interfaces, for
// the objects a drawing holds by the hundred thousand (figures): one that
// never meets a client carries nothing for it, not even a pointer. Once made,
// the part stays with its owner in the slot the owner gives for the
// parts the owner keeps (Owner::AutomationParts()).
//
//   LPUNKNOWN GetEntityInterface(const IID& iid) override {
//     return KxAutomationPartOnDemand<kxLine, CKxLine>::AnswerFor(*this, iid);
//   }
template <class Interface, class Owner>
class KxAutomationPartOnDemand {
 public:
  using Part = KxAutomationPart<Interface, Owner>;

  // Null for an interface the part does not answer, and when there is no
  // memory for the part or its record (the query then finds no interface).
  static IUnknown* AnswerFor(Owner& owner, REFIID iid) noexcept {
    if (!KxInterfaceTraits<Interface>::Answers(iid)) return nullptr;
    KxAutomationParts* parts = nullptr;
    try {
      parts = &owner.AutomationParts();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    Part* part = parts->template FindOrMake<Part>(owner);
    return part ? part->AnswerFor(iid) : nullptr;
  }
};
