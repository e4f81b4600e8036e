#pragma once
// Readable class names for log lines and object names ("HintPanel", "Oru::ADManager").
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

class TypeName {
 public:
  template <class T>
  static std::string Of() {
    const char* mangled = typeid(T).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
  }
  // The name without namespaces ("ADManager"), the form tags and logs use.
  template <class T>
  static std::string Short() {
    std::string full = Of<T>();
    auto pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
  }
};
