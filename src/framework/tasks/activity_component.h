#pragma once

#include "framework/core/kestrum_component.h"
#include "platform/time/date_time.h"

/// The groundwork for timed activities. The live events are task managers instead.
namespace pellor {

struct ActivityManagerBase {
  DateTime startTime, endTime;
};

class ActivityComponent final : public KestrumComponent {
 public:
  void Init() { isInit = true; }
  bool CheckInitComplete() const { return isInit; }

 private:
  bool isInit = false;
};

}  // namespace pellor
