/*
 * Maps strategy names to enum values and back, with the same three lowercase spellings both ways.
 */
#include "game/autoplay/AutoplayRecord.h"

// Matching is exact; on an unknown name `out` keeps its old value.
bool ParseAutoplayStrategy(const std::string& name, AutoplayStrategy& out) {
  if (name == "careful")
    out = AutoplayStrategy::Careful;
  else if (name == "greedy")
    out = AutoplayStrategy::Greedy;
  else if (name == "idle")
    out = AutoplayStrategy::Idle;
  else
    return false;
  return true;
}

const char* AutoplayStrategyName(AutoplayStrategy s) {
  switch (s) {
    case AutoplayStrategy::Careful:
      return "careful";
    case AutoplayStrategy::Greedy:
      return "greedy";
    case AutoplayStrategy::Idle:
      return "idle";
  }
  return "?";
}
