/*
 * Builds the paths and JSON of the league's documents and turns a group document back into rows.
 * One document for each term counts the joins by tier. One for each group holds its rows under
 * their slot index, the key that WriteRow writes and ReadRows looks up. On the way in, a row that
 * does not fit its slot is dropped, while a bad name or avatar is only mended.
 */
#include "league/model/league_documents.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/text/unicode.h"

namespace pellor::LeagueDocuments {
namespace {

constexpr int kLongestName = 32;

/// False for a field of the wrong type or size. A missing one keeps its default.
template <class Value>
bool ReadField(const Json& fields, const char* name, Value& value) {
  const auto field = fields.find(name);
  return field == fields.end() || RecordFormat::detail::ReadPlain(*field, value);
}

std::string AsOneLine(std::string_view name) {
  auto characters = DecodeUtf8(FirstCharacters(name, kLongestName));
  // Each control character or line separator becomes one space, so "A", a line break and "B" come
  // out as "A B".
  std::ranges::replace_if(
      characters, [](char32_t c) { return c < U' ' || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029; }, U' ');
  return EncodeUtf8(characters);
}

std::optional<PersonRankData> ReadRow(const Json& fields, const LeagueSlot& slot) {
  PersonRankData row;
  const bool sound = fields.is_object() && ReadField(fields, "HeadId", row.HeadId) &&
                     ReadField(fields, "Name", row.Name) && ReadField(fields, "Score", row.Score) &&
                     ReadField(fields, "SerialNum", row.SerialNum);
  // The serial must decode to the very term, group and index the row lies under, so a row copied
  // into another slot is dropped.
  if (!sound || GetTermGroupIndexBySerialNum(row.SerialNum) != slot) return std::nullopt;
  row.Name = AsOneLine(row.Name);
  if (row.HeadId < 0 || row.HeadId >= kLeagueAvatarCount) row.HeadId = 0;
  return row;
}

}  // namespace

DocumentPath TermPath(int term) { return {"PersonRank", fmt::format("{:08}", term)}; }

DocumentPath GroupPath(const LeagueSlot& slot, PersonRankLevel tier) {
  return {fmt::format("PersonRank/{:08}/{}", slot.term, EnumName(tier)), fmt::format("Group{:08}", slot.group)};
}

Json CountJoin(const Document& term, PersonRankLevel tier) {
  // A count below this still fits an int once divided by kGroupSize.
  constexpr int64_t kMostJoins = int64_t{std::numeric_limits<int>::max()} * kGroupSize;
  const std::string name(EnumName(tier));
  int64_t joins = 0;
  // An absent document or field leaves the count at 0, so the first join writes 1.
  if (term && (!ReadField(*term, name.c_str(), joins) || joins < 0 || joins >= kMostJoins)) {
    throw std::runtime_error(fmt::format("The counter of {} is not a count.", name));
  }
  return {{name, joins + 1}};
}

Json WriteRow(const LeagueSlot& slot, const PersonRankData& row) {
  Json fields;
  fields[std::to_string(slot.index)] = {
      {"HeadId", row.HeadId}, {"Name", row.Name}, {"Score", row.Score}, {"SerialNum", row.SerialNum}};
  return fields;
}

RankRows ReadRows(const Json& group, const LeagueSlot& slot) {
  RankRows rows;
  // Slots are numbered from 1. The rows come out in slot order, not by score, and other keys are
  // ignored.
  for (int index = 1; index <= kGroupSize; ++index) {
    const auto fields = group.find(std::to_string(index));
    if (fields == group.end()) continue;
    if (auto row = ReadRow(*fields, {slot.term, slot.group, index})) rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace pellor::LeagueDocuments
