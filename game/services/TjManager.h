#pragma once
// Publisher facade for analytics: custom events and level progress.
#include <map>
#include <memory>
#include <string>

#include "game/core/ISingleton.h"
#include "game/services/PublisherServices.h"

namespace Oru {

class TjManager : public ISingleton {
 public:
  using Attributes = std::map<std::string, std::string>;

  static TjManager& Instance();

  void TJCustomEvent(const std::string& eventId);
  void TJCustomEvent(const std::string& eventId, const std::string& label);
  void TJCustomEvent(const std::string& eventId, const Attributes& attributes);
  // The game passes "day" + day number and an empty score.
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level, const std::string& score);
  void FailLevel(const std::string& level, const std::string& score);

  void OnSingletonInit() override;

 private:
  void Send(AnalyticsEvent event);
  std::shared_ptr<PublisherServices> mInterface;
};

}  // namespace Oru
