/*
 * Takes arbitrary bytes through the readers of settings, saved records, levels, league rows and
 * label markup, and checks what each reader promises about its result. Input that a reader refuses
 * in its expected way ends the run quietly, while a broken promise is thrown as a ReadFault. Most
 * checks are round trips: what was read is written, read again and compared. Where a run needs a
 * choice, such as the record type or font size, it is taken from the first byte and the rest is
 * the text.
 */
#include "fuzz/entries.h"

#include <fmt/format.h>

#include <cmath>
#include <tuple>

#include "board/rules/dealing.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"
#include "events/climb/climb_beanstalk_model.h"
#include "events/clover/collect_clover_model.h"
#include "framework/localization/text_format.h"
#include "league/leaderboard/leader_board_rank_model.h"
#include "league/model/league_documents.h"
#include "map/decoration/decoration_model.h"
#include "platform/documents/document_backend.h"
#include "platform/settings.h"
#include "platform/settings_file.h"
#include "player/records/ads_model.h"
#include "player/records/bg_model.h"
#include "player/records/common_model.h"
#include "player/records/date_model.h"
#include "player/records/item_model.h"
#include "player/records/level_model.h"
#include "player/records/notification_model.h"
#include "player/records/player_behavior_model_data.h"
#include "player/records/player_login_model.h"
#include "player/records/story_model.h"

namespace pellor::FuzzEntries {
namespace {

void Expect(bool kept, std::string_view promise) {
  if (!kept) throw ReadFault(std::string(promise));
}

/// What the stored text gives is saved again unchanged, and reads back without a fault.
template <class Record>
void ReadAndRewrite(std::string_view text) {
  // Faults found in the incoming text are expected and not looked at. Only the record's own saved
  // text has to read without any.
  RecordFormat::Faults faults;
  const Record record = RecordFormat::Deserialize<Record>(text, faults);
  const std::string saved = RecordFormat::Serialize(record);
  RecordFormat::Faults again;
  const Record reread = RecordFormat::Deserialize<Record>(saved, again);
  Expect(again.empty(), fmt::format("A saved record does not read back: {}", fmt::join(again, ", ")));
  // Comparing the two texts covers every saved field and needs no equality operator on the record
  // types.
  Expect(RecordFormat::Serialize(reread) == saved, "A saved record changes when read back");
}

using Records =
    std::tuple<AdsModelData, BGModelData, CommonModelData, DateModelData, ItemModelData, LevelModelData,
               NotificationModelData, PlayerBehaviorModelData, PlayerLoginData, StoryModelData, CollectCloverData,
               ClimbBeanstalkData, DecorationModelData, PersonRankData, PersonRankRecordedData, LeaderBoardRankData>;

// The type must be known at compile time but the number is known only at run time, so the fold
// tries each index and reads just the one that matches. Number 2, for example, reads
// CommonModelData.
template <size_t... Indices>
void ReadRecordNumber(size_t number, std::string_view text, std::index_sequence<Indices...>) {
  ((number == Indices ? ReadAndRewrite<std::tuple_element_t<Indices, Records>>(text) : void()), ...);
}

/// Opens the store's reading of its own texts.
struct StoredText : DocumentBackend {
  using DocumentBackend::FieldsOf;
  using DocumentBackend::ParseObject;
};

void CheckRows(const Json& group) {
  // The player's own slot is wherever the first sound serial says, so that rows can match it.
  LeagueSlot slot{TermAt(DateTime(2026, 3, 5)), 1, 1};
  for (const auto& [key, fields] : group.items()) {
    // An entry may be any JSON value. One that is not an object gets the end iterator and is
    // skipped together with objects that lack a serial.
    const auto serial = fields.is_object() ? fields.find("SerialNum") : fields.end();
    if (serial == fields.end() || !serial->is_string()) continue;
    if (const auto found = GetTermGroupIndexBySerialNum(serial->get<std::string>())) {
      slot = *found;
      break;
    }
  }

  const RankRows rows = LeagueDocuments::ReadRows(group, slot);
  Expect(rows.size() <= kGroupSize, "More rows than a group holds");
  for (const PersonRankData& row : rows) {
    const auto rowSlot = GetTermGroupIndexBySerialNum(row.SerialNum);
    // Only term and group have to agree with the slot; the place within the group may differ from
    // row to row.
    Expect(rowSlot && rowSlot->term == slot.term && rowSlot->group == slot.group, "A row of another group is read");
    Expect(row.HeadId >= 0 && row.HeadId < kLeagueAvatarCount, "A row's picture is out of range");
    // Decoded first so that the limit of 32 counts code points and not bytes.
    const std::u32string name = DecodeUtf8(row.Name);
    Expect(name.size() <= 32, "A row's name is too long");
    Expect(std::ranges::none_of(name, [](char32_t c) { return c < U' ' || c == 0x2028 || c == 0x2029; }),
           "A row's name breaks the line");

    // Each row is written under its own slot, and reading that alone must give exactly one row
    // with the same name and score.
    const Json written = LeagueDocuments::WriteRow(*rowSlot, row);
    const RankRows reread = LeagueDocuments::ReadRows(written, *rowSlot);
    Expect(reread.size() == 1 && reread[0].Name == row.Name && reread[0].Score == row.Score,
           "A written row does not read back");
  }

  for (const PersonRankLevel tier : {PersonRankLevel::Bronze, PersonRankLevel::Supreme}) {
    try {
      // The same arbitrary object now stands in for the stored counters, so a tier's entry may be
      // absent, a number or something else entirely.
      const Json counted = LeagueDocuments::CountJoin(Document(group), tier);
      Expect(counted.at(EnumName(tier)).get<int64_t>() > 0, "A join is counted below one");
    } catch (const std::runtime_error&) {
      // A counter that is no count is refused, which is its reader's promise.
    }
  }
}

// Counts nested arrays and objects, not plain values: [1, 2] is 1 deep and [[1]] is 2. Callers ask
// only about structured values, since a plain one would also give 1.
int Depth(const Json& json) {
  int deepest = 0;
  for (const Json& inner : json) {
    if (inner.is_structured()) deepest = std::max(deepest, Depth(inner));
  }
  return deepest + 1;
}

/// The entries as one flat object, repeated keys and all.
std::string FlatText(const SettingsEntries& entries) {
  // Put together by hand because a Json object would merge repeated keys. Entries a=1 and a=2
  // become {"a":1,"a":2}. Dumping the key through Json quotes and escapes it.
  std::string text = "{";
  for (const auto& [key, value] : entries) {
    if (text.size() > 1) text += ',';
    text += fmt::format("{}:{}", Json(key).dump(), value.dump());
  }
  return text + "}";
}

}  // namespace

void ReadSettingsFile(std::string_view bytes) {
  SettingsEntries entries;
  try {
    entries = ReadSettingsText(bytes);
  } catch (const std::runtime_error&) {
    return;
  }
  Settings settings("");
  for (const auto& [key, value] : entries) {
    // Nested objects must have been taken apart into dotted keys by now; arrays may still be
    // values.
    Expect(!value.is_object(), "An object is kept whole rather than as dotted keys");
    // The file's own object and the key's are two levels of it.
    Expect(!value.is_structured() || Depth(value) <= kMostSettingsDepth - 1, "A value nests past the limit");
    settings.Set(key, value);
  }
  // Writes the entries without nesting and expects the same entries back, repeated keys included.
  Expect(ReadSettingsText(FlatText(entries)) == entries, "Settings change when written flat and read back");

  const std::pair<const char*, std::pair<float, float>> limited[] = {{"store.timeout", {1e-9f, 3e9f}},
                                                                     {"analytics.max_kilobytes", {1, 3e9f}},
                                                                     {"device.density", {0.5f, 8}},
                                                                     {"device.safe_area.top", {0, 160}}};
  for (const auto& [key, range] : limited) {
    // Lies within all four ranges, so falling back is always acceptable. A NaN fails every
    // comparison and would be caught here too.
    constexpr float kFallback = 1;
    const float value = settings.GetFloat(key, kFallback);
    Expect(value == kFallback || (value >= range.first && value <= range.second), "A value out of its limits is used");
  }
  // The result is not used; the call merely has to cope with whatever keys were set.
  settings.Group("device");
}

void ReadSavedRecord(std::string_view bytes) {
  if (bytes.empty()) return;
  // The cast keeps bytes above 127 from becoming negative. With 16 record types, a first byte of
  // 18 gives 18 % 16 = 2.
  ReadRecordNumber(static_cast<uint8_t>(bytes[0]) % std::tuple_size_v<Records>, bytes.substr(1),
                   std::make_index_sequence<std::tuple_size_v<Records>>());
}

void ReadLevelFile(std::string_view bytes) {
  std::optional<Pellor_LevelData> level = Pellor_LevelData::FromJson(bytes);
  if (!level) return;
  // The comparison with zero alone would let infinity through, hence the separate test for
  // finiteness.
  Expect(std::isfinite(level->Scale) && level->Scale > 0, "A level's scale is not a size");
  Expect(std::isfinite(level->MoveVect.x) && std::isfinite(level->MoveVect.y), "A level's offset is not a place");

  // Has to come before the dealing below, which works on this same level and replaces its random
  // cells.
  const auto reread = Pellor_LevelData::FromJson(level->ToJson());
  Expect(reread && reread->AllLayerTileDict == level->AllLayerTileDict &&
             reread->TileItemArray == level->TileItemArray && reread->TotalItemNum == level->TotalItemNum &&
             reread->TileTotalNum == level->TileTotalNum && reread->TileLevelHardType == level->TileLevelHardType,
         "A level changes when written and read back");

  std::vector<int> themeKinds;
  for (int kind = kFirstTileKind; kind < kFirstTileKind + 30; ++kind) themeKinds.push_back(kind);
  DirectionMap directions;
  // The seed comes from the input's length, so the same bytes give the same deal and a failure can
  // be repeated.
  Random random(static_cast<uint64_t>(bytes.size()));
  // A level without tiles, or one that cannot be dealt, is a valid outcome. The check on random
  // cells applies only after a successful deal.
  if (level->TotalCount() == 0 || !PellorUtil::GetNewData(*level, directions, themeKinds, random)) return;
  for (const auto& [layer, cells] : level->AllLayerTileDict) {
    for (const auto& [cell, code] : cells) Expect(!IsRandomCode(code), "A dealt level keeps a random cell");
  }
}

void ReadLeagueRows(std::string_view bytes) {
  if (bytes.empty()) return;
  // The lowest bit chooses between the two stored shapes: an odd first byte has its fields
  // unwrapped before the rows are read.
  const bool fromCouch = bytes[0] & 1;
  Json stored;
  try {
    stored = StoredText::ParseObject(bytes.substr(1));
    if (fromCouch) stored = StoredText::FieldsOf(stored);
  } catch (const std::runtime_error&) {
    return;
  }
  CheckRows(stored);
}

void ReadLabelMarkup(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto flags = static_cast<uint8_t>(bytes[0]);
  // One byte sets all three choices. With 7, the integer division gives 3, so the size is 4, tags
  // are read and the form is "Few". Sizes run from 1 to 128.
  const float fontSize = 1 + flags / 2;
  const bool readTags = flags & 1;
  constexpr std::array<std::string_view, 6> kForms = {"Zero", "One", "Two", "Few", "Many", "Plural"};

  // The translation, then the values of its placeholders.
  std::vector<std::string> values;
  for (std::string_view part : Split(bytes.substr(1), '\x01')) values.emplace_back(part);
  // The calls to front() and erase below need at least one element, even when there is no text
  // after the first byte.
  if (values.empty()) values.emplace_back();
  const std::string translation = CutToPluralForm(values.front(), kForms[flags / 2 % kForms.size()]);
  // Removed only once the translation has been cut from it, so that placeholder {0} now refers to
  // the first real value.
  values.erase(values.begin());
  std::string text = translation;
  try {
    text = FormatPositional(translation, values);
  } catch (const std::invalid_argument&) {
    // The label shows the translation as it stands, as the localizer does.
  }
  const std::vector<StyledCharacter> characters = ReadMarkup(text, fontSize, readTags);
  const size_t codes = DecodeUtf8(text).size();
  // Without tags, each code point must give exactly one character. With tags, the markup itself
  // disappears, so the text's length is only an upper limit.
  Expect(readTags ? characters.size() <= codes : characters.size() == codes, "Markup adds or loses characters");
  for (const StyledCharacter& character : characters) {
    // The label's own size is accepted as it is; a size set by a tag must be above 0 and at most
    // 1000.
    Expect(character.size == fontSize || (character.size > 0 && character.size <= 1000), "A size out of range");
  }
}

}  // namespace pellor::FuzzEntries
