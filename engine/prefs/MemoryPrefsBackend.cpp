/*
 * Keeps the current and backup documents as optionals; Write shifts current to backup, and
 * MoveAside empties a slot into a list.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {

PrefsBackend::ReadResult MemoryPrefsBackend::Read(Slot slot) {
  const auto& doc = SlotRef(slot);
  if (!doc) return {};
  return {ReadResult::Status::Found, *doc, {}};
}

PrefsBackend::Result MemoryPrefsBackend::Write(std::string_view data) {
  if (writeFails_) return {false, "injected write failure; " + Describe(Slot::Current) + " is unchanged"};
  // With no current document, the backup stays as it was.
  if (current_) backup_ = std::move(current_);
  current_ = std::string(data);
  ++writeCount_;
  return {};
}

PrefsBackend::Result MemoryPrefsBackend::MoveAside(Slot slot) {
  auto& doc = SlotRef(slot);
  if (!doc) return {false, Describe(slot) + " is empty"};
  movedAside_.push_back(std::move(*doc));
  // Moving the string out leaves the optional engaged, so it needs this reset to read as empty.
  doc.reset();
  return {true, Describe(slot) + ".corrupt-" + std::to_string(movedAside_.size())};
}

std::string MemoryPrefsBackend::Describe(Slot slot) const {
  return slot == Slot::Current ? "memory:prefs.json" : "memory:prefs.json.bak";
}

}  // namespace engine
