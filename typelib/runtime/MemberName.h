#pragma once

// An interface member's name as a template argument: what a generated part
// hands an owner that answers a property by name (GetProperty<Name>() and
// PutProperty<Name>(value)) rather than with a get_/put_ member of its own.

#include <cstddef>
#include <string_view>

template <std::size_t N>
struct KxMemberName {
  // NOLINTNEXTLINE(google-explicit-constructor): the generated parts name members as KxMemberName(u"Name")
  constexpr KxMemberName(const char16_t (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
  }
  constexpr std::u16string_view View() const { return {text, N - 1}; }

  char16_t text[N] = {};
};
