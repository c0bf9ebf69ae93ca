/*
 * Checks the text by recursive descent with one character of lookahead. IsValid skips whitespace,
 * parses one value and then requires the end of the text. Every rule starts at m_pos and moves it
 * past what it accepts. A false result is passed straight up to the caller, so no rule needs to
 * restore the position.
 */
#pragma once

// A strict JSON syntax check for the host's output (RFC 8259 grammar; no
// values are kept), so the tests can tell valid JSON from almost-JSON.

#include <cctype>
#include <string_view>

namespace quarn::test {

class JsonChecker {
 public:
  static bool IsValid(std::string_view text) {
    JsonChecker checker(text);
    checker.Space();
    if (!checker.Value()) return false;
    checker.Space();
    // Rejects anything after the first value: in "1 2" the position stops at 2 of 3.
    return checker.m_pos == text.size();
  }

 private:
  explicit JsonChecker(std::string_view text) : m_text(text) {}

  bool Value() {
    if (m_pos >= m_text.size()) return false;
    switch (m_text[m_pos]) {
      case '{':
        return Object();
      case '[':
        return Array();
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }
  bool Object() {
    // Value has already seen the brace, so it is skipped without a test.
    ++m_pos;
    Space();
    if (Take('}')) return true;
    do {
      Space();
      // After a comma a key is required, so {"a":1,} fails here at the closing brace.
      if (!String()) return false;
      Space();
      if (!Take(':')) return false;
      Space();
      if (!Value()) return false;
      Space();
    } while (Take(','));
    return Take('}');
  }
  bool Array() {
    ++m_pos;
    Space();
    if (Take(']')) return true;
    do {
      Space();
      if (!Value()) return false;
      Space();
    } while (Take(','));
    return Take(']');
  }
  bool String() {
    if (!Take('"')) return false;
    while (m_pos < m_text.size()) {
      // Unsigned, so that UTF-8 bytes above 0x7F are not negative and mistaken for control
      // characters below.
      const unsigned char c = static_cast<unsigned char>(m_text[m_pos++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (m_pos >= m_text.size()) return false;
      const char e = m_text[m_pos++];
      if (e == 'u') {
        for (int i = 0; i < 4; ++i) {
          if (m_pos >= m_text.size() || !std::isxdigit(static_cast<unsigned char>(m_text[m_pos++]))) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }
  bool Number() {
    Take('-');
    // A leading zero ends the integer part: 01 is read as 0, and the 1 left over makes the caller
    // fail.
    if (Take('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }
  bool Digits() {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    return m_pos > start;
  }
  bool Word(std::string_view word) {
    if (m_text.substr(m_pos, word.size()) != word) return false;
    m_pos += word.size();
    return true;
  }
  bool Take(char c) {
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
      ++m_pos;
      return true;
    }
    return false;
  }
  void Space() {
    while (m_pos < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_pos]) != std::string_view::npos) {
      ++m_pos;
    }
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
};

}  // namespace quarn::test
