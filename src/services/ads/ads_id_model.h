#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The rules that say which of a list of ad-unit ids the next load uses.
namespace pellor {

/// Shared, because a unit keeps its rule's counters for as long as it is given the very same list.
using AdsIdList = std::shared_ptr<const std::vector<std::string>>;

/// "String[3]", or nothing for no list. For the log.
std::string Describe(const AdsIdList& ids);

enum class UseAdsIdRule { None, MaxLoadFailAdsIds, AdsIds };

class IAdsIdModel {
 public:
  virtual ~IAdsIdModel() = default;

  virtual void LoadFail() = 0;
  virtual void LoadSuccess() = 0;
  virtual std::optional<std::string> GetCurAdsId() const = 0;
};

/// Goes round the list, one step for each failure, and starts over after a success.
class AdsIdModel_AdsIds final : public IAdsIdModel {
 public:
  explicit AdsIdModel_AdsIds(std::vector<std::string> ids) : list(std::move(ids)) {}

  static bool IsCanUseRule() { return true; }
  void LoadFail() override { ++curAdsIndex; }
  void LoadSuccess() override { curAdsIndex = 0; }
  std::optional<std::string> GetCurAdsId() const override;
  /// How many times every id has failed, when the next load begins a round; otherwise 0.
  int RoundsJustFailed() const;

 private:
  std::vector<std::string> list;
  size_t curAdsIndex = 0;
};

/// Uses the first id, and drops it for good once it has failed too often in a row.
class AdsIdModel_MaxLoadFail final : public IAdsIdModel {
 public:
  explicit AdsIdModel_MaxLoadFail(std::vector<std::string> ids) : list(std::move(ids)) {}

  static bool IsCanUseRule();
  void LoadFail() override;
  void LoadSuccess() override { continuousFailCount = 0; }
  std::optional<std::string> GetCurAdsId() const override;

 private:
  std::vector<std::string> list;
  int continuousFailCount = 0;
};

}  // namespace pellor
