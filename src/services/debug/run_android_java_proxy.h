#pragma once

#include "platform/device/java_bridge.h"

/// A sample of calling into Android and being called back.
namespace pellor {

class MyCallback final : public JavaProxy {
 public:
  MyCallback() : JavaProxy("com.example.sample.MyCallback") {}

  void Invoke(std::string_view method) override;
  void Foo();
};

namespace RunAndroidJavaProxy {
void StartRunAndroidJavaProxy();
}  // namespace RunAndroidJavaProxy

}  // namespace pellor
