/*
 * Classes the device by system and graphics memory, and reads free memory through a short-lived
 * cache. Both results live in one shared record, so the class is worked out once and free memory
 * is asked for again only after the interval.
 */
#include "services/core/system_info_manager.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "platform/device/device.h"

namespace pellor::SystemInfoManager {
namespace {

constexpr double kMemoryQueryInterval = 2;
constexpr int kTooLittleMemoryForAds = 120;

struct KnownFacts {
  DeviceType deviceType = DeviceType::None;
  std::optional<double> recordTime;
  int recordMemory = 0;
};

}  // namespace

DeviceType GetDeviceType() {
  const int system = Device::Instance().SystemMemory();
  const int graphics = Device::Instance().GraphicsMemory();
  // Tested from the lowest class up, and the weaker memory decides: 4096 system with 256 graphics
  // is Low, while High needs at least 3072 and 512.
  if (system <= 1024 || graphics < 200) return DeviceType::SurpLow;
  if (system <= 1536 || graphics <= 256) return DeviceType::Low;
  if (system < 3072 || graphics < 512) return DeviceType::Normal;
  return DeviceType::High;
}

DeviceType CurrentDeviceType() {
  DeviceType& type = Singleton<KnownFacts>().deviceType;
  // None marks a class not yet worked out. GetDeviceType does not return it, so the comparisons
  // below never meet it.
  if (type == DeviceType::None) type = GetDeviceType();
  return type;
}

bool IsLowPerformanceMachine() { return CurrentDeviceType() < DeviceType::Normal; }
bool IsSurpLowMenorySize() { return CurrentDeviceType() < DeviceType::Low; }

int GetMemory() {
  KnownFacts& known = Singleton<KnownFacts>();
  // An empty time forces the first query.
  if (!known.recordTime || Time::RealNow() - *known.recordTime >= kMemoryQueryInterval) {
    known.recordTime = Time::RealNow();
    known.recordMemory = Device::Instance().FreeMemory();
  }
  return known.recordMemory;
}

bool IsCanShowAdmob() {
  try {
    const int memory = GetMemory();
    // Zero or less counts as unknown and lets ads show; 120 refuses, 121 allows.
    return memory <= 0 || memory > kTooLittleMemoryForAds;
  } catch (const std::exception& failure) {
    Log::Debug("IsCanShowAdmob Error {0}", failure.what());
    return true;
  }
}

bool IsGraphicsMultiThreaded() { return Device::Instance().IsGraphicsMultiThreaded(); }

}  // namespace pellor::SystemInfoManager
