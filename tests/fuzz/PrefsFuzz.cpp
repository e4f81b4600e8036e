// Fuzzes the save reader: any bytes as the current document, a good backup beside it.
// Whatever the bytes, loading ends with the document or the backup, and a loaded document
// writes out and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PrefsStore.h"

namespace {

const std::string kBackup = R"({"version":1,"ints":{"level":7},"strings":{"longMoney":"1234"}})";

engine::PrefsStore StoreOver(std::string current, std::string backup) {
  auto backend = std::make_unique<engine::MemoryPrefsBackend>();
  backend->SetStored(std::move(current));
  backend->SetBackup(std::move(backup));
  return engine::PrefsStore(std::move(backend));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  engine::PrefsStore store = StoreOver(std::string(reinterpret_cast<const char*>(data), size), kBackup);
  switch (store.Load()) {
    case engine::PrefsStore::LoadOutcome::Loaded: {
      const std::string written = store.ToJson();
      engine::PrefsStore again = StoreOver(written, kBackup);
      if (again.Load() != engine::PrefsStore::LoadOutcome::Loaded || again.ToJson() != written) std::abort();
      break;
    }
    case engine::PrefsStore::LoadOutcome::RestoredFromBackup:
      if (store.GetInt("level") != 7 || store.LoadProblem().empty()) std::abort();
      break;
    default:
      std::abort();  // a good backup was there
  }
  return 0;
}
