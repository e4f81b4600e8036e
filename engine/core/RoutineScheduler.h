#pragma once
// Routines of one engine. Each belongs to a component and ends with it. RoutineState is the
// scheduler's own record of one running routine and lives with it.
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

struct RoutineState {
  RoutineId id = 0;
  Behaviour* owner = nullptr;
  std::shared_ptr<LifeToken> ownerLife;
  Routine::Handle root;
  Routine::Handle current;
  bool done = false;
  bool stopped = false;
  bool running = false;
  std::exception_ptr error;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineId Start(Behaviour* owner, Routine r);
  void Stop(RoutineId id);
  void StopAll(const Behaviour* owner);
  // Resumes routines whose wait is over.
  void ResumeDue(int64_t frame, double time, double unscaledTime);
  size_t Count() const { return states_.size(); }
  void Clear();

 private:
  void Resume(RoutineState& s);
  // Resume with a fault in the routine contained against its owner.
  void ResumeGuarded(RoutineState& s);
  void Sweep();
  std::vector<std::unique_ptr<RoutineState>> states_;
  RoutineId nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
