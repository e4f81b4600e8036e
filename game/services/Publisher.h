#pragma once
// The publisher implementation in force. The desktop one is used unless the app or a test
// installs another; the facades reach it through the platform classes registered here.
#include "game/services/PublisherServices.h"

class Publisher {
 public:
  static PublisherServices& Current();
  // Installs `services` (not owned; nullptr returns to the desktop one); returns the previous.
  static PublisherServices* SetCurrent(PublisherServices* services);
  // Registers the platform classes "Oru.<Facade>Desktop" with SingletonInterfaceExtend, once.
  static void RegisterPlatformClasses();
};
