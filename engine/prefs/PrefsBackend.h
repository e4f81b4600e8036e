#pragma once
// Where the preference store keeps its document: a current copy and the previous good one.
// Backends move bytes; parsing and the recovery policy live in PrefsStore.
#include <string>
#include <string_view>

namespace engine {

class PrefsBackend {
 public:
  enum class Slot { Current, Backup };

  struct ReadResult {
    enum class Status { Found, Missing, Failed };
    Status status = Status::Missing;
    std::string data;   // the document when Found
    std::string error;  // why reading failed when Failed
  };

  struct Result {
    bool ok = true;
    // On failure: what went wrong and what state was left. MoveAside success: where it went.
    std::string detail;
  };

  virtual ~PrefsBackend() = default;

  virtual ReadResult Read(Slot slot) = 0;
  // Replaces the current document and keeps the one it replaces as the backup. A failed
  // write leaves the current document as it was whenever the medium allows.
  virtual Result Write(std::string_view data) = 0;
  // Moves an unreadable document out of both slots, keeping it so it can be recovered by hand.
  virtual Result MoveAside(Slot slot) = 0;
  // The slot's location for messages, e.g. the file path.
  virtual std::string Describe(Slot slot) const = 0;
};

}  // namespace engine
