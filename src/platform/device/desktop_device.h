#pragma once

#include "engine/core/math.h"
#include "platform/device/device.h"

namespace pellor {

struct PlatformOptions;

/// A desktop machine. It counts as online and as a well-equipped phone unless the settings say otherwise.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const PlatformOptions& options);

  std::string AppVersion() const override;
  std::string PackageId() const override;
  std::string Model() const override;
  std::string Kind() const override { return "Desktop"; }
  std::string Processor() const override;
  std::string GraphicsApi() const override { return "OpenGLES2"; }
  std::string OperatingSystem() const override;
  std::string SystemLanguage() const override;
  bool IsNetworkReachable() const override;
  int SystemMemory() const override;
  int GraphicsMemory() const override;
  int FreeMemory() const override;
  bool IsGraphicsMultiThreaded() const override { return false; }
  float Density() const override;
  float Dpi() const override;
  /// In pixels: what a phone's notch and system bars would cover, as the settings say.
  Insets SafeInsets() const;
  bool SupportsVibration() const override;
  void Vibrate(int milliseconds) override { onVibrate.Emit(milliseconds); }
  bool VibrateOneShot(int milliseconds) override;
  void OpenUrl(std::string_view url) override;

 private:
  std::string language;
  bool headless;
};

}  // namespace pellor
