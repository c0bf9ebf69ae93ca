#pragma once

// IUnknown for an object that is its own interface and keeps its own
// reference count, starting at kFirstCount; the last Release deletes it.
// QueryInterface answers the interfaces Answers::Answers(riid) accepts with
// the object.

#include "platform/com/RefCounted.h"

template <class Interface, class Answers, ULONG kFirstCount = 1>
class KxSelfCounted : public KxRefCounted<KxSelfCounted<Interface, Answers, kFirstCount>, Interface> {
 public:
  KxSelfCounted() noexcept : KxRefCounted<KxSelfCounted, Interface>(kFirstCount) {}

  IUnknown* AnswerFor(REFIID riid) noexcept { return Answers::Answers(riid) ? static_cast<Interface*>(this) : nullptr; }

 protected:
  ~KxSelfCounted() override = default;
};

// Answers IUnknown and the one interface kIid.
template <const IID& kIid>
struct KxAnswersOne {
  static bool Answers(REFIID riid) { return riid == IID_IUnknown || riid == kIid; }
};
