#pragma once
// Binds a facade to the platform object that implements its interface. In place of looking a
// class up by name through reflection, platforms register factories under the class name
// ("Oru.ADManagerDesktop"); AssemblyCreate finds "Oru." + tag + the platform suffix.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/core/PlatformObject.h"

class SingletonInterfaceExtend {
 public:
  using Factory = std::function<std::shared_ptr<PlatformObject>()>;

  // The platform this build binds: "DESKTOP", and the class name suffix "Desktop".
  static constexpr const char* kPlatform = "DESKTOP";
  static constexpr const char* kClassSuffix = "Desktop";

  static void Register(const std::string& className, Factory factory);
  static bool IsRegistered(const std::string& className);
  // Makes the registered object; null (with an error line) when no class has that name.
  static std::shared_ptr<PlatformObject> Create(const std::string& className);

  // Creates the platform object "Oru." + tag + platform suffix, casts it to I, stores it in
  // mInterface and calls its init. mInterface stays empty when the class is missing or does
  // not implement I (each case logs one error line).
  template <class T, class I>
  static void AssemblyCreate(T* single, const std::string& tag, std::shared_ptr<I>& mInterface) {
    (void)single;
    engine::Log::Debug(std::string("AssemblyCreate platform=") + kPlatform);
    const std::string className = std::string("Oru.") + tag + kClassSuffix;
    std::shared_ptr<PlatformObject> made = Create(className);
    if (!made) return;
    mInterface = std::dynamic_pointer_cast<I>(made);
    if (!mInterface) {
      engine::Log::Error("AssemblyCreate: " + className + " does not implement the interface its facade needs");
      return;
    }
    made->init();
  }

 private:
  static std::map<std::string, Factory>& Factories();
};
