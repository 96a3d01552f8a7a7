/*
 * Checks loading, pooling and table reading against the running framework. Results arrive through
 * callbacks while frames run, so each test queues its requests, runs a number of frames and then
 * looks at what was recorded. The table tests declare small record types whose names select the
 * table to read and whose fields decide how it is read.
 */
#include "framework/data/data_table_component.h"
#include "framework/resources/download_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/resources/resource_component.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

using Resources = FrameworkTest;
using testing::ElementsAre;

// Can be spawned as a node but is no Sprite, so loading it as one gives AssetError.
constexpr char kLayout[] = "LogoVideo";

// Reports 100 bytes missing for "Logo" and takes off 50 with each fetch, so the asset is complete
// after two. Other keys are answered by the base class.
struct RemoteLogo : ContentSource {
  std::optional<int64_t> MissingBytes(const std::string& key) override {
    return key == "Logo" ? left : ContentSource::MissingBytes(key);
  }
  void Fetch(const std::string&) override { left -= 50; }

  int64_t left = 100;
};

TEST_F(Resources, EachWayOfFailingHasItsStatus) {
  ExpectError("Get Asset Nothing GetDownloadSize Error");
  using enum LoadResourceStatus;
  GameManager::Download->source = std::make_unique<RemoteLogo>();
  ResourceComponent& loader = *GameManager::Resource;
  std::vector<LoadResourceStatus> statuses;
  const auto load = [&](Owner owner, const char* name) {
    return loader.LoadAssetAsync(
        owner, name, [&](Sprite) { statuses.push_back(Success); },
        [&](LoadResourceStatus status, const std::string&) { statuses.push_back(status); });
  };
  load(scope, "Nothing");
  load(scope, "Logo");
  // The handle is released at once, and this request still reports, with DependencyError. The one
  // owned by a temporary Scope reports nothing, so six requests leave five statuses.
  loader.Release(load(scope, "Logo_German"));
  load(scope, kLayout);
  load(Scope(), "Logo_German");
  const AssetHandle sound = load(scope, "Logo_German");
  EXPECT_TRUE(loader.IsAssetLoading(sound));
  RunFrames(3);
  EXPECT_FALSE(loader.IsAssetLoading(sound));
  EXPECT_THAT(std::exchange(statuses, {}), ElementsAre(NotExist, NotReady, DependencyError, AssetError, Success));

  // The load is started from the completion callback, when no bytes are missing any more; the same
  // name gave NotReady above.
  GameManager::Download->Download(
      scope, "Logo", {[](int64_t, float) {}, [&](int64_t) { load(scope, "Logo"); }, [](const std::string&) {}});
  RunFrames(8);
  EXPECT_THAT(statuses, ElementsAre(Success));
}

TEST_F(Resources, APooledObjectComesBackFreshAndAnOldTimerLeavesItAlone) {
  ObjectPoolComponent& pools = *GameManager::ObjectPool;
  Ref<Node> effect;
  pools.SpawnWithRecycle(scope, kLayout, "Pool", 1, {0, 0}, nullptr, [&](Node* spawned) { effect = spawned; });
  RunFrames();
  effect->scale = Vec2(3);
  // The object is returned by hand and taken out again before its recycle time of 1 is up. The old
  // timer must not put away an object that has since been handed out anew, and the scale of 3 must
  // be back at 1.
  pools.Unspawn("Pool", effect.Get());
  EXPECT_EQ(pools.SpawnNow(kLayout, "Pool", nullptr), effect);
  EXPECT_EQ(effect->scale.x, 1);
  RunSeconds(2);
  EXPECT_TRUE(effect->ActiveInHierarchy());

  Ref<Node> second;
  pools.SpawnWithRecycle(scope, kLayout, "Pool", 1, {0, 0}, nullptr, [&](Node* spawned) { second = spawned; });
  RunSeconds(2);
  EXPECT_FALSE(second->ActiveInHierarchy());
  // Low memory destroys the idle object in the pool and leaves the one in use.
  GameManager::OnLowMemory();
  EXPECT_TRUE(effect);
  EXPECT_FALSE(second);
  EXPECT_THROW(pools.Unspawn("Other", effect.Get()), std::invalid_argument);
}

struct ModeRow {
  int ModeID = 0;
  // Not in the stored table, so the default of 7 has to survive the reading.
  int Absent = 7;
  TABLE_FIELDS(ModeID, Absent)
};
struct DTLevelTypeID {
  std::vector<ModeRow> LevelTypes;
  TABLE_FIELDS(LevelTypes)
};
// The stored table does not fit this list of strings, which is what makes it malformed for the
// test.
struct DTLevelID {
  std::vector<std::string> LevelItemDatas;
  TABLE_FIELDS(LevelItemDatas)
};
struct DTNowhere : DTLevelID {};

// A table that is missing or malformed is logged by name and still yields an empty object, so
// callers can dereference the result.
TEST_F(Resources, AFaultyTableIsNamedAndEmpty) {
  ExpectError("The table DTLevelID is malformed");
  ExpectError("The table DTNowhere is missing");
  DataTableComponent& tables = *GameManager::DataTable;
  const ModeRow row = tables.GetDataTable<DTLevelTypeID>()->LevelTypes.at(0);
  EXPECT_EQ(row.ModeID, 1);
  EXPECT_EQ(row.Absent, 7);
  EXPECT_TRUE(tables.GetDataTable<DTLevelID>()->LevelItemDatas.empty());
  EXPECT_TRUE(tables.GetDataTable<DTNowhere>()->LevelItemDatas.empty());
  EXPECT_TRUE(log.Contains("DTLevelID is malformed"));
  EXPECT_TRUE(log.Contains("DTNowhere is missing"));
}

struct ClimbRow {
  int ActivityID = 0;
  int PhaseID = 0;
  int TargetNum = 0;
  std::string Reward;
  TABLE_FIELDS(ActivityID, PhaseID, TargetNum, Reward)
  bool operator==(const ClimbRow&) const = default;
};
struct DTClimbBeanstalkTaskData {
  std::vector<ClimbRow> ClimbBeanstalkTaskDatas;
  TABLE_FIELDS(ClimbBeanstalkTaskDatas)
};

TEST_F(Resources, ALargeTableReadAheadTakesSeveralFramesAndReadsAsAtOnce) {
  DataTableComponent& tables = *GameManager::DataTable;
  // This is a copy, so it outlives the destruction of the table and can be compared with later
  // readings.
  const std::vector<ClimbRow> atOnce = tables.GetDataTable<DTClimbBeanstalkTaskData>()->ClimbBeanstalkTaskDatas;
  ASSERT_GT(atOnce.size(), 1000u);
  tables.DestroyDataTable<DTClimbBeanstalkTaskData>();

  std::vector<std::optional<bool>> read(2);
  tables.ReadData(scope, "DTClimbBeanstalkTaskData", [&](bool success) { read[0] = success; });
  RunFrames(3);
  // Tests whether the optional holds a value: after three frames the callback must not have run.
  // The later comparison with true needs both a value and success.
  EXPECT_FALSE(read[0]);
  RunFrames(10);
  EXPECT_EQ(read[0], true);
  EXPECT_EQ(tables.GetDataTable<DTClimbBeanstalkTaskData>()->ClimbBeanstalkTaskDatas, atOnce);

  // Asked for before the reading ahead is over, it is read there and then, and that reading stands.
  tables.DestroyDataTable<DTClimbBeanstalkTaskData>();
  tables.ReadData(scope, "DTClimbBeanstalkTaskData", [&](bool success) { read[1] = success; });
  RunFrames(3);
  const DTClimbBeanstalkTaskData* asked = tables.GetDataTable<DTClimbBeanstalkTaskData>();
  EXPECT_EQ(asked->ClimbBeanstalkTaskDatas, atOnce);
  RunFrames(10);
  EXPECT_EQ(read[1], true);
  // Compares addresses: the reading ahead must not replace the object already handed out, or the
  // caller's pointer would dangle.
  EXPECT_EQ(tables.GetDataTable<DTClimbBeanstalkTaskData>(), asked);
}

TEST_F(Resources, OnlyTablesTooLargeForAFrameAreReadAheadAndAskingForOneWaitsForIt) {
  DataTableComponent& tables = *GameManager::DataTable;
  tables.ReadLargeAhead({"DTBGID", "DTClimbBeanstalkTaskData"});
  RunFrames(12);
  EXPECT_TRUE(tables.HasDataTable("DTClimbBeanstalkTaskData"));
  // The small table is left out of the reading ahead.
  EXPECT_FALSE(tables.HasDataTable("DTBGID"));
  std::vector<std::optional<bool>> read(2);
  tables.ReadData(scope, "DTClimbBeanstalkTaskData", [&](bool success) { read[0] = success; });
  // The table is already in memory, so one frame is enough for the callback.
  RunFrames(1);
  EXPECT_EQ(read[0], true);

  tables.DestroyDataTable<DTClimbBeanstalkTaskData>();
  tables.ReadLargeAhead({"DTClimbBeanstalkTaskData"});
  // Joins a reading that has just been started: no answer after 4 frames, but one after 12.
  tables.ReadData(scope, "DTClimbBeanstalkTaskData", [&](bool success) { read[1] = success; });
  RunFrames(4);
  EXPECT_FALSE(read[1]);
  RunFrames(8);
  EXPECT_EQ(read[1], true);
  EXPECT_GT(tables.GetDataTable<DTClimbBeanstalkTaskData>()->ClimbBeanstalkTaskDatas.size(), 1000u);
}

}  // namespace
}  // namespace pellor
