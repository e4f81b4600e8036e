#pragma once
// The preference store: int, float and string values under string keys, kept in memory
// and written as one JSON document by Save.
//
// A key holds one type at a time. Reading it as another type returns the caller's default,
// and setting it with another type replaces value and type. The store is used from the main
// thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/PrefsBackend.h"

namespace engine {

class PrefsStore {
 public:
  enum class LoadOutcome {
    Fresh,               // nothing stored yet: empty store, no complaint
    Loaded,              // the current document
    RestoredFromBackup,  // the current document was unreadable or missing; the backup was used
    Defaults,            // nothing usable was found; empty store
  };

  static constexpr int kFormatVersion = 1;

  // In memory (a MemoryPrefsBackend), as tests use it.
  PrefsStore();
  explicit PrefsStore(std::unique_ptr<PrefsBackend> backend);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  size_t Size() const { return values_.size(); }

  // Writes every value through the backend when something changed since the last load or
  // save. Returns false, logging one error line, when the write fails; the values stay in
  // memory and a later Save tries again.
  bool Save();
  // Replaces the values with the stored ones. An unreadable document is moved aside and the
  // backup tried; each recovery, and falling back to defaults, logs exactly one line.
  LoadOutcome Load();

  // A transaction (a purchase, a collection, an upgrade): every value is set, then all reach
  // the disk in one Save, so a kill leaves the state before or after it, never half of it.
  // Save inside one only notes that a save is due; the outermost End makes it. Transactions
  // nest. Rollback ends the innermost without saving and puts back the values it began with.
  void BeginTransaction();
  bool EndTransaction();
  void RollbackTransaction();
  bool InTransaction() const { return !transactions_.empty(); }

  // Records the values as they stand as the last consistent state: the app calls it between
  // frames, when no change is half done. Cheap when nothing changed since the last mark. A
  // successful Save outside a transaction is a commit and marks its values as well.
  void MarkConsistent();
  // After a fatal error in the middle of a frame: puts back the last consistent state (the
  // newer of what the last whole frame left and the last commit) and saves that, so what the
  // player had won is not lost and nothing older is written over a newer commit.
  bool SaveConsistent();

  // After a Load that found an unreadable document: the line it logged, for the player to see.
  const std::string& LoadProblem() const { return loadProblem_; }

  // What the last Load found unreadable, kept until the game has told the player (a start
  // says so once on screen, whatever happens to the values meanwhile).
  struct UnreadableReport {
    LoadOutcome outcome = LoadOutcome::Defaults;  // RestoredFromBackup, or Defaults when no backup was usable
    std::vector<std::string> keptAs;              // where each unreadable document was moved aside
  };
  const std::optional<UnreadableReport>& Unreadable() const { return unreadable_; }
  // The player has been told; Unreadable() reads empty until the next Load finds one.
  void AcknowledgeUnreadable() { unreadable_.reset(); }

  // Why the last Save failed, empty after one that succeeded.
  const std::string& LastSaveProblem() const { return saveProblem_; }
  // True when values changed since the last successful load or save.
  bool IsDirty() const { return dirty_; }
  // The document Save writes. Floats keep every bit (NaN and infinities as strings); strings
  // that are not valid UTF-8 have the bad bytes replaced by U+FFFD.
  std::string ToJson() const;
  PrefsBackend& Backend() { return *backend_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Returns an empty string on success, else why `text` is not a preference document.
  static std::string Parse(const std::string& text, Values& out);
  template <class T>
  void Set(std::string_view key, T value);

  std::unique_ptr<PrefsBackend> backend_;
  Values values_;
  bool dirty_ = false;
  Values consistent_;
  bool changedSinceMark_ = true;
  bool marked_ = false;
  std::string loadProblem_;
  std::string saveProblem_;
  std::optional<UnreadableReport> unreadable_;
  struct Transaction {
    Values values;
    bool dirty = false;
    bool saveDue = false;
  };
  std::vector<Transaction> transactions_;
  bool saveDue_ = false;
};

}  // namespace engine
