#pragma once
// Base of the platform objects a facade binds through SingletonInterfaceExtend: each facade
// casts it to the interface it needs and calls `init` once.
class PlatformObject {
 public:
  virtual ~PlatformObject() = default;
  virtual void init() {}
};
