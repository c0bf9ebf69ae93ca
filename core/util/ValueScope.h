#pragma once

// Gives a variable a value for the length of a scope and puts the value it
// had back when the scope ends, however it ends.

#include <utility>

template <class T>
class KxValueScope {
 public:
  KxValueScope(T& variable, T value) : m_variable(variable), m_saved(std::exchange(variable, std::move(value))) {}
  ~KxValueScope() { m_variable = std::move(m_saved); }
  KxValueScope(const KxValueScope&) = delete;
  KxValueScope& operator=(const KxValueScope&) = delete;

 private:
  T& m_variable;
  T m_saved;
};
