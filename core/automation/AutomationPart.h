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

#include "core/automation/TypedDispatch.h"
#include "platform/mfc/TargetUnknown.h"

template <class Interface, class Owner>
using KxAutomationPart = typename KxInterfaceTraits<Interface>::template Parts<
    KxTypedDispatch<KxTargetUnknown<Interface, Owner>, Interface>>;
