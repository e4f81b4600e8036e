#pragma once
// Texts the game puts together from values go through the catalogue as one pattern, so a
// translation can order the words its own way: "{}" stands for each value, in order.
//
//   weekText->text = tr("第{} 周", week);          // "Week 3" in English
//   label->text = "关闭";                           // a whole literal needs no call: assigning
//                                                   // one to a label looks it up (ShownText)
//
// A label keeps the pattern and the values it was given, so a change of language puts it
// together again. scripts/extract-strings.py collects every Chinese literal of the sources
// into po/; a test fails on one that has no English entry or that is joined to a value with +.
#include <string>
#include <type_traits>

#include "engine/core/Translations.h"

namespace tr_detail {
inline std::string Part(const std::string& s) { return s; }
inline std::string Part(const char* s) { return s; }
template <class T>
requires std::is_integral_v<T> std::string Part(T v) { return std::to_string(v); }
}  // namespace tr_detail

// The shown text of a whole literal, where it is not assigned to a label.
inline std::string tr(const std::string& source) { return engine::Translations::Lookup(source); }

template <class... Values>
requires(sizeof...(Values) > 0) engine::ComposedText tr(const std::string& pattern, const Values&... values) {
  return {pattern, {tr_detail::Part(values)...}};
}
