#pragma once
// Keeps the preference document in memory, for tests and the harness. Failures can be
// injected and the stored documents set or read directly.
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsBackend.h"

namespace engine {

class MemoryPrefsBackend : public PrefsBackend {
 public:
  ReadResult Read(Slot slot) override;
  Result Write(std::string_view data) override;
  Result MoveAside(Slot slot) override;
  std::string Describe(Slot slot) const override;

  // nullopt means no document in that slot.
  void SetStored(std::optional<std::string> data) { current_ = std::move(data); }
  void SetBackup(std::optional<std::string> data) { backup_ = std::move(data); }
  const std::optional<std::string>& Stored() const { return current_; }
  const std::optional<std::string>& Backup() const { return backup_; }
  // Documents moved aside as unreadable, oldest first.
  const std::vector<std::string>& MovedAside() const { return movedAside_; }

  // While set, every Write fails and changes nothing.
  void SetWriteFails(bool fails) { writeFails_ = fails; }
  int WriteCount() const { return writeCount_; }

 private:
  std::optional<std::string>& SlotRef(Slot slot) { return slot == Slot::Current ? current_ : backup_; }

  std::optional<std::string> current_;
  std::optional<std::string> backup_;
  std::vector<std::string> movedAside_;
  bool writeFails_ = false;
  int writeCount_ = 0;
};

}  // namespace engine
