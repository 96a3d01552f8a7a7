#pragma once

/// Sorts the device into a class by its memory, and answers the ads' questions about free memory.
namespace pellor {

enum class DeviceType { None, SurpLow, Low, Normal, High };

namespace SystemInfoManager {

/// From the device's facts as they are now.
DeviceType GetDeviceType();
/// The first answer of the run, which the two below go by.
DeviceType CurrentDeviceType();
bool IsLowPerformanceMachine();
bool IsSurpLowMenorySize();

/// Free megabytes, at most two seconds old; 0 when unknown.
int GetMemory();
inline bool IsCanInitAdmob() { return true; }
inline bool IsCanLoadAdmob() { return true; }
bool IsCanShowAdmob();
bool IsGraphicsMultiThreaded();

}  // namespace SystemInfoManager
}  // namespace pellor
