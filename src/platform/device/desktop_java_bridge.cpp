/*
 * Only logs a Java call: `callback.Invoke` is not reached, so nothing may wait for it.
 */
#include "engine/core/log.h"
#include "platform/device/java_bridge.h"

namespace pellor {

void CallJavaStatic(std::string_view className, std::string_view method, JavaProxy& callback) {
  Log::Info("No Java here to run {0}.{1}({2})", className, method, callback.interfaceName);
}

}  // namespace pellor
