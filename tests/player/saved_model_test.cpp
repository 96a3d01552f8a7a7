/*
 * Checks how saved records become JSON text and come back, first with a sample struct passed
 * straight through RecordFormat, then with the game's models, which load their text from
 * Preferences. A model lays the stored text over its defaults, so the text has to be stored before
 * the model is loaded. Text that can't be read is kept under a numbered key and the defaults
 * stand. The cloud tests need frames to run before their callbacks have answered.
 */
#include "player/records/item_model.h"
#include "player/records/level_model.h"
#include "player/records/player_behavior_model.h"
#include "support/platform_fixture.h"

namespace pellor {
namespace {

using testing::HasSubstr;

struct SampleRow {
  int Score = 1;
  std::string Name = "none";

  SAVED_MEMBERS(Score, Name)
};

// Unsaved is left out of SAVED_MEMBERS, so it never reaches the text. Kinds has one key with a
// name and one without: Star is written by name, 12 as its number.
struct SampleData {
  float Tenth = 0.1f;
  double Whole = 1;
  std::optional<std::string> Unset;
  LeaderBoardLevel Tier = LeaderBoardLevel::Expert;
  DateTime Day{2000, 1, 1};
  bool Unsaved = false;
  std::vector<int> Empty;
  std::vector<SampleRow> Rows{{}};
  InsertionMap<TotalItemType, bool> Kinds{{TotalItemType::Star, true}, {TotalItemType(12), false}};
  InsertionMap<int, int> Numbers;

  SAVED_MEMBERS(Tenth, Whole, Unset, Tier, Day, Empty, Rows, Kinds, Numbers)
};

using SavedModelTest = PlatformTest;

TEST(RecordFormatTest, WritesTheStoredFormAndReadsItBack) {
  const std::string text = R"({
  "Tenth": 0.1,
  "Whole": 1.0,
  "Unset": null,
  "Tier": 3,
  "Day": "2000-01-01T00:00:00",
  "Empty": [],
  "Rows": [
    {
      "Score": 1,
      "Name": "none"
    }
  ],
  "Kinds": {
    "Star": true,
    "12": false
  },
  "Numbers": {}
})";
  EXPECT_EQ(RecordFormat::Serialize(SampleData{.Unsaved = true}), text);
  RecordFormat::Faults faults;
  EXPECT_EQ(RecordFormat::Serialize(RecordFormat::Deserialize<SampleData>(text, faults)), text);
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(SavedModelTest, StoredTextIsReadOverTheDefaults) {
  Preferences& preferences = Preferences::Instance();
  // Names and numbers both work as keys: "1" lands on Coin and turns its default 1000 into 5,
  // while Star, absent here, keeps its default. The unknown Gone is dropped without an error.
  preferences.SetString("Player.ItemModelData", R"({"ItemDict": {"Prop_Grab": 4, "1": 5}, "Gone": 1})");
  preferences.SetString("Player.LevelModelData", "null");
  preferences.SetString("Player.PlayerBehaviorModelData",
                        R"({"AdsData": {"IsWatchAdsDouble": false}, "LevelData": {"WinLastGame": true}})");

  EXPECT_EQ(Json::parse(ItemModel::Instance().Serialize()).dump(),
            R"({"ItemDict":{"Coin":5,"Star":2,"Prop_AddOneStep":3,"Prop_Grab":4},"AdditionalDict":{}})");
  EXPECT_EQ(LevelModel::Instance().Data.Level, 1);
  const PlayerBehaviorModel& behavior = PlayerBehaviorModel::Instance();
  EXPECT_FALSE(behavior.IsWatchAdsDoubleByToday());
  EXPECT_EQ(behavior.Data.AdsData.WatchDaliyAdsCountByDay, 5);
  // The stored true has no effect on this answer.
  EXPECT_FALSE(behavior.GetIfWinLastGame());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(SavedModelTest, EachUnreadableTextIsSetAsideOnceAndOtherRecordsStay) {
  ExpectError("so defaults are used");
  LevelModel::Instance().SetLevelNum(40);
  int number = 0;
  // In turn: cut-off JSON, an array as the record, null for a member, text for a number, and
  // 4294967297, which is 2^32 + 1 and would wrap to 1 in 32 bits.
  for (const char* text : {R"({"ItemDict": {"Coin": 5)", "[]", R"({"ItemDict": null})",
                           R"({"ItemDict": {"Coin": "x"}})", R"({"ItemDict": {"Coin": 4294967297}})"}) {
    Preferences::Instance().SetString("Player.ItemModelData", text);
    // The second launch must set nothing aside. A second copy of the first text would take
    // Unreadable2, where the next text is expected.
    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      EXPECT_EQ(ItemModel::Instance().GetItem(TotalItemType::Coin), 1000) << text;
    }
    EXPECT_EQ(Preferences::Instance().GetString(fmt::format("Player.ItemModelData.Unreadable{}", ++number)), text);
  }
  EXPECT_THAT(log.errors, testing::Each(HasSubstr("Player.ItemModelData")));
  EXPECT_EQ(LevelModel::Instance().Data.Level, 40);
}

TEST_F(SavedModelTest, ACloudCopyWithoutADestinationFailsAndWritesNothing) {
  // Stays empty unless the callback runs, which tells a reported failure from no answer.
  std::optional<bool> uploaded;
  ItemModel::Instance().SaveToService(scope, [&](bool success) { uploaded = success; });
  RunFrames(2);
  EXPECT_EQ(uploaded, false);
  EXPECT_FALSE(exists(folder.Path() / "documents.db"));
}

// Only Score goes into the uploaded dictionary, so Name is missing from the copy that comes back.
class CloudModel final : public BaseModelService<CloudModel, SampleRow> {
  std::string ServicePath() const override { return "Players/ann"; }
  std::string DocumName() const override { return "Rows"; }
  Json FireBaseDataDict() const override { return {{"Score", Data.Score}}; }
};

TEST_F(SavedModelTest, ACloudCopyWithADestinationComesBack) {
  Json copies;
  CloudModel::Instance().SaveToService(scope, {});
  CloudModel::Instance().GetServiceModel(scope, [&](const Json& documents) { copies = documents; }, {});
  RunFrames(2);
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(copies.front().dump(), R"({"Score":1})");
}

}  // namespace
}  // namespace pellor
