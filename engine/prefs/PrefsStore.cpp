#include "engine/prefs/PrefsStore.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Slot = PrefsBackend::Slot;
using Status = PrefsBackend::ReadResult::Status;

// JSON has no literals for these values, so FloatToJson writes them as strings and ParseFloat
// accepts exactly these spellings, case included.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// Set uses these overloads to drop a write that changes nothing, before it touches the flags.
bool SameValue(int32_t a, int32_t b) { return a == b; }
// Bitwise, so NaN equals itself and -0 differs from 0.
bool SameValue(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameValue(const std::string& a, const std::string& b) { return a == b; }

// Declared early because Quoted calls it ahead of its definition.
std::string Shortened(std::string text);
std::string Quoted(const std::string& key) { return "\"" + Shortened(key) + "\""; }

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string WithoutExceptionTag(const char* what) {
  std::string text = what;
  // Text without the leading bracket or the closing "] " is returned unchanged.
  if (!text.empty() && text.front() == '[') {
    auto end = text.find("] ");
    if (end != std::string::npos) text.erase(0, end + 2);
  }
  return text;
}

// A save is two levels deep; anything far deeper is refused before the parser recurses into it.
constexpr int kMaxDepth = 32;
// Values quoted in messages are cut here, so a huge value can not flood the log.
constexpr size_t kMaxQuoted = 60;

// Lengths are in bytes, not characters: a 100-byte text keeps its first 60 and ends in "... (40
// more bytes)".
std::string Shortened(std::string text) {
  if (text.size() <= kMaxQuoted) return text;
  const size_t more = text.size() - kMaxQuoted;
  text.resize(kMaxQuoted);
  return text + "... (" + std::to_string(more) + " more bytes)";
}

// What a value is, for a message: scalars as written (shortened), containers by kind only.
std::string Describe(const Json& v) {
  if (v.is_object()) return "an object";
  if (v.is_array()) return "an array";
  // With the replace handler, invalid UTF-8 becomes U+FFFD; the default handler would throw while
  // the message is being built.
  return Shortened(v.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The deepest nesting of objects and arrays, counted without recursion (strings skipped).
bool NestedTooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so \" does not end the string and brackets after it are
      // still skipped as text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // The 32nd open bracket passes and the 33rd is refused.
      if (++depth > kMaxDepth) return true;
    } else if (c == '}' || c == ']') {
      // A surplus closer takes the depth below zero, but the parser stops with an error at that
      // same closer.
      --depth;
    }
  }
  return false;
}

// Returns an empty string and sets `out` on success; otherwise returns the complaint and leaves
// `out` alone. ParseFloat follows the same contract.
std::string ParseInt(const std::string& key, const Json& v, int32_t& out) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  const std::string bad = "ints." + Quoted(key) + " is " + Describe(v) + ", not a 32-bit integer";
  // nlohmann stores parsed non-negative integers as unsigned. Comparing as uint64_t refuses
  // 2147483648 instead of letting it wrap to a negative int32_t.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(kMax)) return bad;
    out = static_cast<int32_t>(v.get<uint64_t>());
    return {};
  }
  // Negative integers continue past this line. A number written as 5.0 is a float to nlohmann and
  // is refused, although its value is whole.
  if (!v.is_number_integer()) return bad;
  const int64_t n = v.get<int64_t>();
  if (n < kMin || n > kMax) return bad;
  out = static_cast<int32_t>(n);
  return {};
}

std::string ParseFloat(const std::string& key, const Json& v, float& out) {
  const std::string bad = "floats." + Quoted(key) + " is " + Describe(v) + ", not a float";
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == kNaN)
      out = std::numeric_limits<float>::quiet_NaN();
    else if (s == kInfinity)
      out = std::numeric_limits<float>::infinity();
    else if (s == kMinusInfinity)
      out = -std::numeric_limits<float>::infinity();
    else
      return bad;
    return {};
  }
  // Integers pass too, so a hand-written 3 reads as 3.0f.
  if (!v.is_number()) return bad;
  const double d = v.get<double>();
  // The range is checked before narrowing, because converting a double outside float's range is
  // undefined: 1e300 is a finite double but is refused here.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return bad;
  out = static_cast<float>(d);
  return {};
}

Json FloatToJson(float f) {
  // nlohmann would dump a non-finite number as null, which ParseFloat refuses. Every NaN reads
  // back as the quiet NaN, whatever its payload bits were.
  if (std::isnan(f)) return kNaN;
  if (std::isinf(f)) return f > 0 ? kInfinity : kMinusInfinity;
  // Widening is exact and nlohmann prints the shortest text that reads back as the same
  // double, so the float survives bit for bit.
  return static_cast<double>(f);
}

}  // namespace

PrefsStore::PrefsStore() : PrefsStore(std::make_unique<MemoryPrefsBackend>()) {}

PrefsStore::PrefsStore(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
  // The map's std::less<> comparator lets find take the string_view directly, without building a
  // std::string for each lookup.
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null when the key holds another type; nothing is converted. After SetFloat("hp",
  // 1), GetInt("hp", 5) returns 5.
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

// T has to be one of the variant's own types, which is why SetString builds a std::string before
// calling this.
template <class T>
void PrefsStore::Set(std::string_view key, T value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), Value(std::move(value)));
    dirty_ = true;
    changedSinceMark_ = true;
    return;
  }
  // Rewriting the same value must not make the next Save touch the disk.
  if (const auto* old = std::get_if<T>(&it->second); old && SameValue(*old, value)) return;
  // Assigning also switches the type the variant holds, so a key that was an int and is set as a
  // float moves from "ints" to "floats" in the next document.
  it->second = std::move(value);
  dirty_ = true;
  changedSinceMark_ = true;
}

void PrefsStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an absent key leaves both flags alone, so it does not cause a write.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  changedSinceMark_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  changedSinceMark_ = true;
}

std::string PrefsStore::ToJson() const {
  // Ordered so the version comes first for anyone reading the file.
  nlohmann::ordered_json doc;
  doc["version"] = kFormatVersion;
  // All three sections are created up front, so an empty one is written as {} instead of being
  // left out.
  doc["ints"] = nlohmann::ordered_json::object();
  doc["floats"] = nlohmann::ordered_json::object();
  doc["strings"] = nlohmann::ordered_json::object();
  // The map is sorted, so keys come out in order within each section and the same values give the
  // same text.
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value))
      doc["ints"][key] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      doc["floats"][key] = FloatToJson(*f);
    else
      doc["strings"][key] = std::get<std::string>(value);
  }
  // The default error handler would throw on invalid UTF-8, and one bad string would then keep
  // every other value from being saved.
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string PrefsStore::Parse(const std::string& text, Values& out) {
  if (NestedTooDeep(text)) return "it nests objects or arrays more than " + std::to_string(kMaxDepth) + " deep";
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    // Syntax, number overflow (1e999) and bad encodings alike: the document is unreadable.
    return "not valid JSON: " + Shortened(WithoutExceptionTag(e.what()));
  }
  if (!doc.is_object()) return "the top level is not a JSON object";
  auto version = doc.find("version");
  if (version == doc.end()) return "it has no \"version\" field";
  // The type is tested first because get throws on a non-number. A version written as 1.0 is a
  // float and is refused.
  if (!version->is_number_integer() || version->get<int64_t>() != kFormatVersion)
    return "unsupported version " + Describe(*version) + " (this build reads version " +
           std::to_string(kFormatVersion) + ")";

  Values values;
  // The three sections fill one map, so a key found in both "ints" and "floats" fails the document
  // instead of one value silently winning. Repeats inside a single section were already merged by
  // the parser.
  auto add = [&](const std::string& key, Value value) -> std::string {
    if (!values.emplace(key, std::move(value)).second)
      return "key " + Quoted(key) + " appears in more than one section";
    return {};
  };
  // A missing section counts as empty, while one of the wrong kind fails the document. The first
  // bad entry ends the walk.
  auto section = [&](const char* name, auto&& parseOne) -> std::string {
    auto it = doc.find(name);
    if (it == doc.end()) return {};
    if (!it->is_object()) return Quoted(name) + " is not an object";
    for (const auto& [key, v] : it->items()) {
      std::string problem = parseOne(key, v);
      if (!problem.empty()) return problem;
    }
    return {};
  };

  std::string problem = section("ints", [&](const std::string& key, const Json& v) {
    int32_t n = 0;
    std::string p = ParseInt(key, v, n);
    return p.empty() ? add(key, n) : p;
  });
  if (problem.empty())
    problem = section("floats", [&](const std::string& key, const Json& v) {
      float f = 0;
      std::string p = ParseFloat(key, v, f);
      return p.empty() ? add(key, f) : p;
    });
  if (problem.empty())
    problem = section("strings", [&](const std::string& key, const Json& v) {
      if (!v.is_string()) return "strings." + Quoted(key) + " is " + Describe(v) + ", not a string";
      return add(key, v.get<std::string>());
    });
  if (!problem.empty()) return problem;
  // `out` is assigned only here, so a rejected document leaves it untouched and Load can pass the
  // same map again for the backup.
  out = std::move(values);
  return {};
}

void PrefsStore::BeginTransaction() {
  transactions_.push_back(Transaction{values_, dirty_, saveDue_});
  saveDue_ = false;
}

bool PrefsStore::EndTransaction() {
  if (transactions_.empty()) return true;
  const bool due = saveDue_ || transactions_.back().saveDue;
  transactions_.pop_back();
  saveDue_ = due;
  if (!transactions_.empty() || !due) return true;
  saveDue_ = false;
  return Save();
}

void PrefsStore::RollbackTransaction() {
  if (transactions_.empty()) return;
  Transaction& t = transactions_.back();
  values_ = std::move(t.values);
  dirty_ = t.dirty;
  saveDue_ = t.saveDue;
  changedSinceMark_ = true;
  transactions_.pop_back();
}

void PrefsStore::MarkConsistent() {
  // Between frames no transaction is open; one left open is half done and never marked.
  if (!changedSinceMark_ || InTransaction()) return;
  consistent_ = values_;
  changedSinceMark_ = false;
  marked_ = true;
}

bool PrefsStore::SaveConsistent() {
  // Never marked: what is on disk is the last consistent state.
  if (!marked_) return true;
  transactions_.clear();
  saveDue_ = false;
  if (changedSinceMark_) {
    values_ = consistent_;
    dirty_ = true;
    changedSinceMark_ = false;
  }
  return Save();
}

bool PrefsStore::Save() {
  if (InTransaction()) {
    saveDue_ = true;
    return true;
  }
  if (!dirty_) return true;
  auto result = backend_->Write(ToJson());
  if (!result.ok) {
    saveProblem_ = "Could not save preferences to " + backend_->Describe(Slot::Current) + ": " + result.detail +
                   ". Check that the data folder is writable and the disk has space.";
    Log::Error(saveProblem_);
    return false;
  }
  saveProblem_.clear();
  dirty_ = false;
  // A commit is whole by construction: the fatal path must never put anything older back.
  consistent_ = values_;
  changedSinceMark_ = false;
  marked_ = true;
  return true;
}

PrefsStore::LoadOutcome PrefsStore::Load() {
  struct Attempt {
    bool missing = false;
    bool ok = false;
    std::string problem;  // "could not be read (...); moved it to ..." when unusable
    std::string keptAs;   // where the unusable document went, when it could be moved
  };
  auto attempt = [&](Slot slot, Values& out) {
    auto read = backend_->Read(slot);
    if (read.status == Status::Missing) return Attempt{true, false, {}, {}};
    // For a Failed read the backend's own error is the reason, and the parser is not run.
    std::string reason = read.error;
    if (read.status != Status::Failed) {
      // Whatever the reader trips over is an unreadable save, never a reason to stop the game.
      try {
        reason = Parse(read.data, out);
      } catch (const std::exception& e) {
        reason = std::string("it could not be read: ") + Shortened(e.what());
      }
    }
    if (reason.empty()) return Attempt{false, true, {}, {}};
    // Out of the way, so the next load does not trip over it and the next save does not
    // rotate it into the backup; kept for whoever wants to recover it by hand.
    auto moved = backend_->MoveAside(slot);
    std::string problem = "could not be read (" + reason + ")";
    problem += moved.ok ? "; moved it to " + moved.detail : " and could not be moved aside (" + moved.detail + ")";
    // When the move fails, the document is still in its slot, so the slot's location is reported
    // instead.
    return Attempt{false, false, problem, moved.ok ? moved.detail : backend_->Describe(slot)};
  };
  const std::string current = backend_->Describe(Slot::Current);
  const std::string backup = backend_->Describe(Slot::Backup);

  loadProblem_.clear();
  unreadable_.reset();
  // Collects the documents that existed but were unusable. Missing slots are skipped, and if none
  // remain unreadable_ stays empty.
  auto report = [&](LoadOutcome outcome, std::initializer_list<const Attempt*> attempts) {
    UnreadableReport r{outcome, {}};
    for (const Attempt* a : attempts)
      if (!a->missing && !a->ok) r.keptAs.push_back(a->keptAs);
    if (!r.keptAs.empty()) unreadable_ = std::move(r);
  };
  Values values;
  const Attempt first = attempt(Slot::Current, values);
  // Each outcome below replaces values_, so the snapshot may no longer match and the next
  // MarkConsistent has to copy.
  changedSinceMark_ = true;
  if (first.ok) {
    values_ = std::move(values);
    dirty_ = false;
    return LoadOutcome::Loaded;
  }
  // The backup is read only once the current slot has proved unusable.
  const Attempt second = attempt(Slot::Backup, values);
  if (second.ok) {
    values_ = std::move(values);
    // The current file is gone or moved aside; the next Save writes it again.
    dirty_ = true;
    if (first.missing) {
      Log::Warn("Preferences file " + current + " is missing; loaded the backup " + backup + ".");
    } else {
      loadProblem_ = "Preferences file " + current + " " + first.problem + "; loaded the backup " + backup +
                     ". Changes saved after that backup are lost.";
      Log::Warn(loadProblem_);
      report(LoadOutcome::RestoredFromBackup, {&first});
    }
    return LoadOutcome::RestoredFromBackup;
  }

  values_.clear();
  // An empty store counts as unchanged, so Save writes nothing until a value is set.
  dirty_ = false;
  if (first.missing && second.missing) {
    Log::Info("No preferences file at " + current + " yet; starting from defaults.");
    return LoadOutcome::Fresh;
  }
  // Joins both slots' stories into one line, for example "Preferences file A could not be read
  // (...); moved it to B and there is no backup C".
  std::string line = "Preferences file " + current + (first.missing ? " is missing" : " " + first.problem);
  line += second.missing ? " and there is no backup " + backup : " and the backup " + backup + " " + second.problem;
  loadProblem_ = line + ". Starting from defaults; moved files are kept for recovery by hand.";
  Log::Error(loadProblem_);
  report(LoadOutcome::Defaults, {&first, &second});
  return LoadOutcome::Defaults;
}

}  // namespace engine
