#pragma once
// Publisher facade for identifiers and the legal pages.
#include <memory>
#include <string>

#include "game/core/ISingleton.h"
#include "game/services/PublisherServices.h"

namespace Oru {

class CoreManager : public ISingleton {
 public:
  static CoreManager& Instance();

  std::string GetPrjid();
  std::string GetChannel();
  void OpenPrivacyPolicy();
  void OpenUserAgreementNoCompany();
  bool IsReady();

  void OnSingletonInit() override;

 private:
  std::shared_ptr<PublisherServices> mInterface;
};

}  // namespace Oru
