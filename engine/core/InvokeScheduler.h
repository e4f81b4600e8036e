#pragma once
// Delayed calls of one engine. Each belongs to a component and ends with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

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

}  // namespace engine
