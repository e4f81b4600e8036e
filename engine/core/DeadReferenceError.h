#pragma once
#include <stdexcept>

namespace engine {

// Thrown when code uses a Ref whose object is gone; a bug, caught instead of undefined behaviour.
class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
