#pragma once
// Publisher facade for the back key and quitting.
#include <memory>

#include "game/core/ISingleton.h"
#include "game/services/PublisherServices.h"

namespace Oru {

class ToolManager : public ISingleton {
 public:
  static ToolManager& Instance();

  void SetKeyEnable();
  // Flushes the store and quits.
  void ApplicationExit();

  void OnSingletonInit() override;

 private:
  std::shared_ptr<PublisherServices> mInterface;
};

}  // namespace Oru
