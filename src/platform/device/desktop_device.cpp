/*
 * Answers questions about the device from the settings, falling back to phone-like defaults or to
 * what the system reports. Settings are read on each call, while the fallback language is fixed in
 * the constructor. The window is treated as a phone screen, and Density turns that into the scale
 * that SafeInsets uses and Dpi falls back on. Vibrations and links are announced through signals,
 * with links also passed to the system unless headless.
 */
#include "platform/device/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace pellor {
namespace {

/// In density-independent pixels. The window stands for a phone of this size, however large it is.
constexpr Vec2 kPhoneSize{360, 640};
constexpr std::array<std::string_view, 4> kLinkSchemes{"https://", "http://", "mailto:", "market://"};

std::string UserLanguage() {
  const icu::Locale& locale = icu::Locale::getDefault();
  // The English language name is "Chinese" for both scripts, so the country decides: zh_TW gives
  // ChineseTraditional, zh_CN ChineseSimplified.
  if (std::string_view(locale.getLanguage()) == "zh") {
    const std::string_view country = locale.getCountry();
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString name;
  std::string text;
  return locale.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

}  // namespace

DesktopDevice::DesktopDevice(const PlatformOptions& options) : language(options.language), headless(options.headless) {
  // An explicit option wins. Headless runs use English, so they do not depend on the machine's
  // locale.
  if (language.empty()) language = headless ? "English" : UserLanguage();
}

std::string DesktopDevice::AppVersion() const { return Settings::Instance().GetString("app.version", PELLOR_VERSION); }

std::string DesktopDevice::PackageId() const {
  return Settings::Instance().GetString("app.package_id", "com.example.pellor");
}

std::string DesktopDevice::Model() const { return Settings::Instance().GetString("device.model", "Desktop"); }

std::string DesktopDevice::Processor() const {
  utsname system{};
  return uname(&system) == 0 ? fmt::format("{} x{}", system.machine, SDL_GetCPUCount()) : "";
}

std::string DesktopDevice::OperatingSystem() const {
  return Settings::Instance().GetString("device.os", SDL_GetPlatform());
}

std::string DesktopDevice::SystemLanguage() const {
  return Settings::Instance().GetString("device.language", language);
}

bool DesktopDevice::IsNetworkReachable() const { return Settings::Instance().GetBool("network", true); }
int DesktopDevice::SystemMemory() const { return Settings::Instance().GetInt("device.system_memory", 8192); }
int DesktopDevice::GraphicsMemory() const { return Settings::Instance().GetInt("device.graphics_memory", 2048); }
int DesktopDevice::FreeMemory() const { return Settings::Instance().GetInt("device.free_memory", 4096); }

float DesktopDevice::Density() const {
  const Vec2 pixels = Screen::PixelSize();
  // The tighter side decides: 720 by 1280 pixels gives 2, and 1280 by 720 gives 1.125.
  const float asAPhone = std::min(pixels.x / kPhoneSize.x, pixels.y / kPhoneSize.y);
  // The clamp keeps the result above zero even for an empty window or a zero setting.
  return std::clamp(Settings::Instance().GetFloat("device.density", asAPhone), 0.1f, 100.0f);
}

float DesktopDevice::Dpi() const {
  float dpi = 0;
  // Falls back when the display reports nothing usable: density 2 gives 160 * 2 = 320.
  if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 || dpi <= 0) return kDensityIndependentDpi * Density();
  return dpi;
}

Insets DesktopDevice::SafeInsets() const {
  const Settings& settings = Settings::Instance();
  const float pixels = Density();
  // Settings are in density-independent pixels: 24 at density 2 covers 48 pixels, and negative
  // values count as 0.
  const auto side = [&](std::string_view key) { return std::max(0.0f, settings.GetFloat(key, 0)) * pixels; };
  return {side("device.safe_area.left"), side("device.safe_area.top"), side("device.safe_area.right"),
          side("device.safe_area.bottom")};
}

bool DesktopDevice::SupportsVibration() const { return Settings::Instance().GetBool("device.vibration", true); }

bool DesktopDevice::VibrateOneShot(int milliseconds) {
  if (!Settings::Instance().GetBool("device.vibration_effects", true)) return false;
  Vibrate(milliseconds);
  return true;
}

void DesktopDevice::OpenUrl(std::string_view url) {
  if (std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    Log::Warning("'{0}' is not a web, mail or store link.", url);
    return;
  }
  // The link is copied because the caller's text may be gone when the callback runs.
  Platform::Instance().AfterCommit([this, link = std::string(url)] {
    Log::Info("Open link {0}", link);
    onOpenUrl.Emit(link);
    if (!headless && SDL_OpenURL(link.c_str()) != 0) Log::Warning("Cannot open {0}: {1}", link, SDL_GetError());
  });
}

}  // namespace pellor
