/*
 * Keeps a process-wide table from class name to factory, which Create consults for AssemblyCreate.
 * A class must be registered before it is asked for.
 */
#include "game/core/SingletonInterfaceExtend.h"

std::map<std::string, SingletonInterfaceExtend::Factory>& SingletonInterfaceExtend::Factories() {
  // Built on first call, so registration from another file's static initialisers works.
  static std::map<std::string, Factory> factories;
  return factories;
}

void SingletonInterfaceExtend::Register(const std::string& className, Factory factory) {
  // A repeated name replaces the earlier factory.
  Factories()[className] = std::move(factory);
}

bool SingletonInterfaceExtend::IsRegistered(const std::string& className) { return Factories().count(className) > 0; }

std::shared_ptr<PlatformObject> SingletonInterfaceExtend::Create(const std::string& className) {
  auto it = Factories().find(className);
  // An empty factory counts as unregistered, since calling it would throw.
  if (it == Factories().end() || !it->second) {
    engine::Log::Error("AssemblyCreate: no platform class named " + className +
                       " is registered; register its factory with SingletonInterfaceExtend::Register");
    return nullptr;
  }
  return it->second();
}
