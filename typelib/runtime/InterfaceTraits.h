#pragma once

// What the generator tells about each described interface, for the parts
// that implement it. KxInterfaceTraits<I> (one specialisation per interface,
// in the interface's generated header) gives:
//   kDescribed       the interface IDispatch describes the object by: its own
//                    IID, or the nearest described base's for an interface
//                    reached through the vtable only;
//   Answers(iid)     true for IUnknown, IDispatch and every interface of the
//                    chain, the answers QueryInterface gives with the part;
//   Parts<Bottom>    the generated forwarding layers of the whole chain, base
//                    first and `use`d member blocks at their place, over a
//                    bottom that does IUnknown and IDispatch.

#include <type_traits>

#include "platform/com/Guid.h"

template <class Interface>
struct KxInterfaceTraits;

// The class whose members answer the interface (or members block) Key for
// a part owned by Owner: Owner itself unless a specialisation names one of
// its bases. The figure names itself for kxPrimary and kxFigure, so that
// every entity answers them with the figure's one behaviour, whatever names
// the entity's own class declares.
template <class Key, class Owner>
struct KxMembersOf {
  using type = Owner;
};

// A member object that answers whole members blocks for the class holding
// it, named once in that class:
//   using MembersAnsweredBy = KxMembersAnsweredBy<&KxFillMembers::m_fill, FillStyle_Members, ...>;
// A block's part then calls the object for each member of those blocks the
// class does not declare itself; one it declares (a kind's own meaning of
// the member) still answers.
template <auto kObject, class... Blocks>
struct KxMembersAnsweredBy {
  template <class Block>
  static constexpr bool kAnswers = (std::is_same_v<Block, Blocks> || ...);

  template <class Members>
  static auto& Object(Members& members) {
    return members.*kObject;
  }
};

// What a block's part calls a member on: members, or the member object they
// name for Block when they do not declare the member themselves.
template <class Block, bool kDeclared, class Members>
decltype(auto) KxAnsweringMembers(Members& members) {
  if constexpr (!kDeclared && requires { typename Members::MembersAnsweredBy; }) {
    using By = typename Members::MembersAnsweredBy;
    if constexpr (By::template kAnswers<Block>) {
      return By::Object(members);
    } else {
      return (members);
    }
  } else {
    return (members);
  }
}
