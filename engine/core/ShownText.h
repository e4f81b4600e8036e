#pragma once
// The text of a label: a string that, when assigned, becomes what the language in use shows for
// it (Translations::Lookup; a ComposedText is put together in it), and keeps what was assigned
// so that a change of language can show it anew. Everything else is the std::string it is.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Translations.h"

namespace engine {

class ShownText : public std::string {
 public:
  ShownText() = default;
  ShownText& operator=(std::string s) {
    std::string::operator=(Translations::Lookup(s));
    source_ = std::move(s);
    values_.clear();
    composed_ = false;
    return *this;
  }
  ShownText& operator=(const char* s) { return *this = std::string(s); }
  ShownText& operator=(ComposedText c) {
    std::string::operator=(c.str());
    source_ = std::move(c.pattern);
    values_ = std::move(c.values);
    composed_ = true;
    return *this;
  }
  const std::string& str() const { return *this; }

  // A change of language: ask before it whether the text is still what was last assigned (not
  // changed since through std::string's own members), and show that anew after it.
  bool ShowsAssigned() const { return str() == Assigned(); }
  void ShowAnew() { std::string::operator=(Assigned()); }
  const std::string& source() const { return source_; }

 private:
  std::string Assigned() const {
    return composed_ ? ComposedText::Fill(Translations::Lookup(source_), values_) : Translations::Lookup(source_);
  }

  std::string source_;
  std::vector<std::string> values_;
  bool composed_ = false;
};

inline void PrintTo(const ShownText& s, std::ostream* os) { *os << '"' << s.str() << '"'; }

}  // namespace engine
