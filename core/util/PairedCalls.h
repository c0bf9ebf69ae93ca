#pragma once

// Calls kBegin on an object for the length of a scope and kEnd when the
// scope ends, however it ends; a null object is left alone.
//
//   using KxWaitCursor =
//       KxPairedCalls<&KxDocumentControl::BeginWaitCursor, &KxDocumentControl::EndWaitCursor>;
//   const KxWaitCursor wait(control);

template <class Member>
struct KxMemberCallOwner;
template <class Result, class Owner>
struct KxMemberCallOwner<Result (Owner::*)()> {
  using Type = Owner;
};

template <auto kBegin, auto kEnd>
class KxPairedCalls {
 public:
  using Object = typename KxMemberCallOwner<decltype(kBegin)>::Type;

  explicit KxPairedCalls(Object* object) : m_object(object) {
    if (m_object) (m_object->*kBegin)();
  }
  ~KxPairedCalls() {
    if (m_object) (m_object->*kEnd)();
  }
  KxPairedCalls(const KxPairedCalls&) = delete;
  KxPairedCalls& operator=(const KxPairedCalls&) = delete;

 private:
  Object* m_object;
};
