/*
 * Finds the preference store that static callers use and ties a transaction on it to a C++ scope.
 * The running context's store wins over the one set through SetCurrent, and having neither throws.
 * A PrefsTransaction begins on construction; its destructor either ends it or rolls back the store
 * and then runs the undo list.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

PrefsStore* current = nullptr;

}  // namespace

PrefsStore* PlayerPrefs::SetCurrent(PrefsStore* store) {
  PrefsStore* previous = current;
  current = store;
  return previous;
}

PrefsStore* PlayerPrefs::Current() {
  if (Context* c = Context::CurrentOrNull())
    if (PrefsStore* s = c->Find<PrefsStore>()) return s;
  return current;
}

PrefsStore& PlayerPrefs::Store() {
  PrefsStore* store = Current();
  if (!store)
    throw std::logic_error(
        "PlayerPrefs used with no preference store installed; create the Engine context (or call "
        "PlayerPrefs::SetCurrent) first");
  return *store;
}

PrefsTransaction::PrefsTransaction() : PrefsTransaction(PlayerPrefs::Store()) {}

PrefsTransaction::PrefsTransaction(PrefsStore& store) : store_(&store), exceptions_(std::uncaught_exceptions()) {
  store_->BeginTransaction();
}

PrefsTransaction::~PrefsTransaction() {
  // Comparing counts, not testing for any exception, lets a transaction opened during unwinding
  // still commit: it starts at 1 and ends at 1, while a new exception would make it 2.
  if (std::uncaught_exceptions() <= exceptions_) {
    // Save logs its own failure and never throws past here.
    try {
      store_->EndTransaction();
    } catch (const std::exception& e) {
      Log::Error(std::string("Fault in saving a transaction: ") + e.what());
    }
    return;
  }
  store_->RollbackTransaction();
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
    try {
      (*it)();
    } catch (...) {
      // Putting back plain values does not throw; whatever does must not end the unwinding.
    }
  }
}

void PrefsTransaction::OnRollback(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

}  // namespace engine
