/*
 * Passes a callback object to a static Java method and dispatches calls that come back by method
 * name, ignoring names other than Foo.
 */
#include "services/debug/run_android_java_proxy.h"

#include "engine/core/log.h"

namespace pellor {

void MyCallback::Invoke(std::string_view method) {
  if (method == "Foo") Foo();
}

void MyCallback::Foo() { Log::Info("Foo"); }

void RunAndroidJavaProxy::StartRunAndroidJavaProxy() {
  MyCallback callback;
  CallJavaStatic("com.example.sample.RunAndroidJavaProxy", "InvokeCallbackAsWorkaround", callback);
}

}  // namespace pellor
