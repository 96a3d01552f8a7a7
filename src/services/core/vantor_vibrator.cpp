#include "services/core/vantor_vibrator.h"

#include <array>

#include "engine/core/strings.h"
#include "platform/device/device.h"

namespace pellor::VantorVibrator {
namespace {

constexpr std::array kMillisecondsByType{2, 4, 200, 500, 900};
constexpr int kFirstLevelWithEffects = 26;
constexpr std::string_view kLevelMark = "API-";

}  // namespace

void PlayerVibrator(EVibatorType type) {
  if (const auto index = static_cast<size_t>(type); index < kMillisecondsByType.size())
    Play(kMillisecondsByType[index]);
}

void Play(int milliseconds) {
  if (Device::Instance().SupportsVibration()) Vibrate(milliseconds);
}

void Vibrate(int milliseconds) {
  Device& device = Device::Instance();
  if (AndroidVersion() < kFirstLevelWithEffects || !device.VibrateOneShot(milliseconds)) device.Vibrate(milliseconds);
}

void _permission() { Device::Instance().Vibrate(kMillisecondsByType[static_cast<size_t>(EVibatorType::Long)]); }

int AndroidVersion() {
  const std::string system = Device::Instance().OperatingSystem();
  if (!system.starts_with("Android")) return 0;
  const size_t mark = system.find(kLevelMark);
  // A description without the mark holds no level to read, so it counts as the oldest, which vibrates plainly, rather
  // than reading whatever two characters stand where a level would.
  return mark == system.npos ? 1 : ParseNumber<int>(system.substr(mark + kLevelMark.size(), 2)).value_or(1);
}

}  // namespace pellor::VantorVibrator
