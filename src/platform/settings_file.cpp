/*
 * Flattens settings JSON in one pass over the parser's SAX events, without first building a tree
 * of the whole text. While no list is open, `objects` supplies the dotted prefix and each plain
 * value becomes an entry at once. From a list's start to its end, `lists` is the stack of open
 * containers, and values go into the innermost one. A fault leaves as an exception thrown from a
 * handler, so the parser's own result is not looked at.
 */
#include "platform/settings_file.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace pellor {
namespace {

using Members = Json::object_t;

/// Flattens objects into entries as it reads, and builds the lists, with what lies in them, whole.
class FlatReader final : public nlohmann::json_sax<Json> {
 public:
  SettingsEntries entries;

  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value); }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t&) override { throw std::runtime_error("it holds binary data"); }

  bool start_object(std::size_t) override {
    Deeper();
    if (!lists.empty()) return Open(Json::object());
    // The file's own object pushes an empty key. For `{"ads": {"load": "fail"}}` the stack grows
    // to "", "ads", and the string then gets the key `ads.load`.
    objects.push_back(objects.empty() ? std::string() : KeyOfValue());
    return true;
  }
  bool key(string_t& name) override {
    (lists.empty() ? memberKey : lists.back().key) = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    Deeper();
    if (objects.empty()) throw std::runtime_error("it must hold one JSON object");
    if (!lists.empty()) return Open(Json::array());
    listKey = KeyOfValue();
    list = Json::array();
    lists.push_back({&list});
    return true;
  }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
    // The parser goes on to quote the text.
    const std::string_view reason = failure.what();
    throw std::runtime_error(std::string(reason.substr(0, reason.find("; last read"))));
  }

 private:
  /// A list or an object within one, being built.
  struct Building {
    Json* json;
    std::string key;
    /// Where each member of an object went, so that a repeated name replaces its value without a search.
    std::map<std::string, size_t, std::less<>> positions;
  };

  void Deeper() {
    // Lists and objects count alike, and the 33rd level throws before anything is built for it.
    if (++depth > kMostSettingsDepth) {
      throw std::runtime_error(fmt::format("it is nested more than {} deep", kMostSettingsDepth));
    }
  }

  std::string KeyOfValue() const {
    // Counts the objects instead of testing for an empty prefix, so `{"": {"a": 1}}` gives `.a`.
    return objects.size() == 1 ? memberKey : fmt::format("{}.{}", objects.back(), memberKey);
  }

  bool Value(Json value) {
    if (objects.empty()) throw std::runtime_error("it must hold one JSON object");
    // Outside lists a repeated name gives two entries, in the order written, and an empty object
    // gives none.
    if (lists.empty()) {
      entries.emplace_back(KeyOfValue(), std::move(value));
    } else {
      Add(std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    // The pointer from `Add` leads into the parent's storage. It holds because the parent gets no
    // further member until this container closes: every value goes to `lists.back()`.
    lists.push_back({Add(std::move(container))});
    return true;
  }

  Json* Add(Json value) {
    Building& open = lists.back();
    if (open.json->is_array()) {
      open.json->push_back(std::move(value));
      return &open.json->back();
    }
    // Appending to the vector beneath the ordered map avoids the search through all members that
    // the map's own `emplace` makes.
    auto& members = static_cast<Members::Container&>(open.json->get_ref<Members&>());
    const auto [position, added] = open.positions.try_emplace(open.key, members.size());
    // A repeated name keeps its first place: in a list, `{"a": 1, "b": 2, "a": 3}` becomes a = 3,
    // b = 2.
    if (!added) {
      members[position->second].second = std::move(value);
      return &members[position->second].second;
    }
    members.emplace_back(open.key, std::move(value));
    return &members.back().second;
  }

  bool Close() {
    --depth;
    // An object inside a list is never pushed to `objects`, so with no list open the one ending
    // must be the last of `objects`.
    if (lists.empty()) {
      objects.pop_back();
      return true;
    }
    lists.pop_back();
    if (lists.empty()) entries.emplace_back(std::move(listKey), std::move(list));
    return true;
  }

  int depth = 0;
  /// The dotted keys of the objects open outside any list, the whole file's first.
  std::vector<std::string> objects;
  std::string memberKey;
  std::vector<Building> lists;
  std::string listKey;
  Json list;
};

}  // namespace

SettingsEntries ReadSettingsText(std::string_view text) {
  FlatReader reader;
  Json::sax_parse(text, &reader);
  return std::move(reader.entries);
}

}  // namespace pellor
