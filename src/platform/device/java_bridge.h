#pragma once

#include <string_view>

/// Calls into Android's Java classes. The desktop has none, and only logs what it was asked.
namespace pellor {

/// Stands for a Java interface, whose methods arrive by name.
class JavaProxy {
 public:
  virtual void Invoke(std::string_view method) = 0;

  const std::string_view interfaceName;

 protected:
  explicit JavaProxy(std::string_view interfaceName) : interfaceName(interfaceName) {}
  ~JavaProxy() = default;
};

void CallJavaStatic(std::string_view className, std::string_view method, JavaProxy& callback);

}  // namespace pellor
