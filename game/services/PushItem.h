/*
 * Gives callers one shared object for showing or hiding the icon, with the publisher interface
 * held behind it.
 */
#pragma once
// The publisher's promotion icon.
#include <memory>

#include "game/core/ISingleton.h"
#include "game/services/PublisherServices.h"

class PushItem : public ISingleton {
 public:
  static PushItem& Instance();

  void SetVisible(bool isVisible);

  void OnSingletonInit() override;

 private:
  std::shared_ptr<PublisherServices> mInterface;
};
