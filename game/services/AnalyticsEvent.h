#pragma once
// One analytics report as the game hands it to the publisher.
#include <map>
#include <string>

struct AnalyticsEvent {
  enum class Kind { Custom, LevelStart, LevelFinish, LevelFail };
  Kind kind = Kind::Custom;
  std::string name;   // event id, or the level name ("day12")
  std::string label;  // custom events with a label
  std::map<std::string, std::string> attributes;
  std::string score;  // level finish and fail

  static const char* KindName(Kind k) {
    switch (k) {
      case Kind::Custom:
        return "custom";
      case Kind::LevelStart:
        return "level_start";
      case Kind::LevelFinish:
        return "level_finish";
      case Kind::LevelFail:
        return "level_fail";
    }
    return "custom";
  }
  bool operator==(const AnalyticsEvent&) const = default;
};
