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

// The same part made when a client first asks for one of its interfaces, for
// the objects a drawing holds by the hundred thousand (figures): one that
// never meets a client carries a null pointer instead of the part. Once made,
// the part stays with its owner, so every answer is the same interface.
//
//   KxAutomationPartOnDemand<kxLine, CKxLine> m_xLine;
//   LPUNKNOWN GetEntityInterface(const IID& iid) override { return m_xLine.AnswerFor(*this, iid); }
template <class Interface, class Owner>
class KxAutomationPartOnDemand {
 public:
  // Null for an interface the part does not answer, and when there is no
  // memory for the part (the query then finds no interface).
  IUnknown* AnswerFor(Owner& owner, REFIID iid) noexcept {
    if (!KxInterfaceTraits<Interface>::Answers(iid)) return nullptr;
    if (!m_part) m_part.reset(new (std::nothrow) KxAutomationPart<Interface, Owner>(owner));
    return m_part ? m_part->AnswerFor(iid) : nullptr;
  }

 private:
  std::unique_ptr<KxAutomationPart<Interface, Owner>> m_part;
};
