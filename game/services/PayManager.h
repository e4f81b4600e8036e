#pragma once
// Publisher facade for the channel's exit dialog and the more-games page.
#include <memory>

#include "game/core/ISingleton.h"
#include "game/services/PublisherServices.h"

namespace Oru {

class PayManager : public ISingleton {
 public:
  static PayManager& Instance();

  bool IsSupportExit();
  void OpenExitGame();
  void OpenMoreGame();

  void OnSingletonInit() override;

 private:
  std::shared_ptr<PublisherServices> mInterface;
};

}  // namespace Oru
