#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace pellor {

/// A density-independent pixel is one pixel of a screen of this many dots per inch.
inline constexpr float kDensityIndependentDpi = 160;

/// The machine the game runs on and the package it came in: facts, the vibration motor and the browser.
class Device {
 public:
  static Device& Instance();

  virtual ~Device() = default;

  virtual std::string AppVersion() const = 0;
  virtual std::string PackageId() const = 0;
  virtual std::string Model() const = 0;
  /// "Handheld" or "Desktop".
  virtual std::string Kind() const = 0;
  virtual std::string Processor() const = 0;
  virtual std::string GraphicsApi() const = 0;
  /// On Android the text holds "API-" and the level.
  virtual std::string OperatingSystem() const = 0;
  /// By its English name: "German", "ChineseSimplified".
  virtual std::string SystemLanguage() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  /// In megabytes; 0 when unknown.
  virtual int SystemMemory() const = 0;
  virtual int GraphicsMemory() const = 0;
  virtual int FreeMemory() const = 0;
  virtual bool IsGraphicsMultiThreaded() const = 0;
  /// Pixels to a density-independent pixel. May throw where the system cannot be asked.
  virtual float Density() const = 0;
  /// Pixels to an inch of the screen.
  virtual float Dpi() const = 0;

  virtual bool SupportsVibration() const = 0;
  virtual void Vibrate(int milliseconds) = 0;
  /// A one-shot effect at the default strength. False when the device has no such thing.
  virtual bool VibrateOneShot(int milliseconds) = 0;

  /// Hands a web, mail or store link to the system once this frame is saved. Any other kind is refused.
  virtual void OpenUrl(std::string_view url) = 0;

  /// What the device was made to do, for the driver and tests.
  Signal<int> onVibrate;
  Signal<const std::string&> onOpenUrl;
};

/// Percent-encodes a text for use inside a link.
std::string EscapeUrl(std::string_view text);

}  // namespace pellor
