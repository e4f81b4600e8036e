#pragma once
// Delayed calls and routines of one engine. Both belong to a component and end with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class InvokeScheduler {
 public:
  void Add(Behaviour* owner, const std::string& name, double due, float rate, std::function<void()> fn);
  void Cancel(const Behaviour* owner, const std::string* name);
  bool IsInvoking(const Behaviour* owner, const std::string& name) const;
  // Runs the calls due at scaled time `now`; calls added meanwhile wait for the next frame.
  void RunDue(double now);
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Behaviour* owner;
    std::shared_ptr<LifeToken> life;
    std::string name;
    double due;
    float rate;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
};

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
