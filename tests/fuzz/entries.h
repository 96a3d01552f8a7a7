#pragma once

#include <stdexcept>
#include <string_view>

/// Entry points that feed outside bytes to the game's own readers. The fuzzers call them, and a test replays the
/// inputs kept beside them. Each throws `ReadFault` when a reader breaks a promise without crashing.
namespace pellor::FuzzEntries {

struct ReadFault : std::logic_error {
  using std::logic_error::logic_error;
};

/// The first byte picks a saved record; the rest is its stored text.
void ReadSavedRecord(std::string_view bytes);
/// A level file, then the deal of its random cells.
void ReadLevelFile(std::string_view bytes);
/// The first byte picks the file store's shape or CouchDB's; the rest is a league group's or term's stored text.
void ReadLeagueRows(std::string_view bytes);
/// A settings file, then every setting that has limits.
void ReadSettingsFile(std::string_view bytes);
/// The first byte is the font size, the plural form and whether tags are read; the rest is a translation and the
/// values of its placeholders, each after a byte 1.
void ReadLabelMarkup(std::string_view bytes);

}  // namespace pellor::FuzzEntries
