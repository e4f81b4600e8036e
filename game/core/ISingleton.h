#pragma once
// A plain (non-component) singleton made by SingletonCreator; told once when it is made.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};
