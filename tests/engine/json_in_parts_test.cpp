/*
 * Checks that reading JSON in bounded parts gives the same values and the same error texts as
 * Json::parse does in one go. The helpers drive a JsonInParts until it is done and capture the
 * error of a whole read, and the tests compare the two over the shipped tables, small tricky texts
 * and damaged ones. The number of calls is checked too, since it shows that the work is really
 * split.
 */
#include "engine/core/json_in_parts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_environment.h"

namespace pellor {
namespace {

/// Parses in parts of at most `bytes`, counting the calls.
Json InParts(const std::string& text, size_t bytes, int* calls = nullptr) {
  // Done is asked before the first Parse, so a text with nothing to read in parts, such as {},
  // counts 0 calls.
  JsonInParts json(text);
  int made = 0;
  for (; !json.Done(); ++made) json.Parse(bytes);
  if (calls) *calls = made;
  return json.Take();
}

// Gives an empty string when the text parses, which lets the caller detect a case that is not
// damaged after all.
std::string WholeError(const std::string& text) {
  try {
    const Json parsed = Json::parse(text);
  } catch (const Json::exception& failure) {
    return failure.what();
  }
  return "";
}

TEST(JsonInParts, EveryTableComesOutAsReadInOneGoAndALargeOneTakesSeveralParts) {
  int tables = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceDirectory() / "assets/tables")) {
    if (file.path().extension() != ".json") continue;
    std::ostringstream text;
    text << std::ifstream(file.path()).rdbuf();
    int calls = 0;
    EXPECT_EQ(InParts(text.str(), 16 * 1024, &calls), Json::parse(text.str())) << file.path();
    // More than 64 KiB in parts of 16 KiB cannot take fewer than 4 calls.
    if (text.str().size() > 64 * 1024) {
      EXPECT_GE(calls, 4) << file.path();
    }
    ++tables;
  }
  // Without this, a missing or empty set of tables would pass with nothing compared.
  EXPECT_GT(tables, 10);
}

TEST(JsonInParts, AnyTextComesOutAsReadInOneGoInAPartForEachMemberOrElement) {
  // The number is the calls made at one byte a part. In the third case "a": [1] takes 1, the
  // second "a" takes 2 for its two elements, and "b" takes 1, so 4. An outermost array or plain
  // value is read in a single call.
  const std::vector<std::pair<std::string, int>> cases = {
      {R"({})", 0},
      {R"( { "a" : [ 1 , {"b": [2, "]", "\"]"]} , [] ] , "e": [] , "n": null, "o": {"p": [3]} } )", 6},
      {R"({"a": [1], "a": [2, 3], "b": "x"})", 4},
      {R"({"a\"b": ["{", "}", "[,", "\\"], "\u00e9": 1.5e3})", 5},
      {R"([1, 2, {"a": 3}])", 1},
      {R"("text")", 1},
      {"\t{\"a\":\n[\r1\t]}\n", 1},
  };
  for (const auto& [text, parts] : cases) {
    int calls = 0;
    EXPECT_EQ(InParts(text, 1, &calls), Json::parse(text)) << text;
    EXPECT_EQ(calls, parts) << text;
    EXPECT_EQ(InParts(text, 1 << 20), Json::parse(text)) << text;
  }
}

TEST(JsonInParts, ADamagedTextIsRefusedInTheWordsOfReadingItWhole) {
  for (const std::string text : {
           R"()",
           R"({"a": [1, 2)",
           R"({"a": [1,, 2]})",
           R"({"a": [1, 2,]})",
           R"({"a": [1 2]})",
           R"({"a": [1, 2]} x)",
           R"({"a": [1, {"b": 2]]})",
           R"({"a": [1] "b": [2]})",
           R"({"a" [1]})",
           R"({a: [1]})",
           R"({"a": [1], })",
           R"({"a": ["open]})",
           R"({"a": [tru]})",
           R"({"a": [1], "b": nul})",
       }) {
    const std::string expected = WholeError(text);
    ASSERT_FALSE(expected.empty()) << text;
    // One byte splits wherever it can, and 1 MiB takes in the whole text, so the wording must not
    // depend on where the parts end.
    for (const size_t bytes : {size_t{1}, size_t{1} << 20}) {
      JsonInParts json(text);
      std::string error;
      try {
        while (!json.Done()) json.Parse(bytes);
      } catch (const Json::exception& failure) {
        error = failure.what();
      }
      // If nothing was thrown, error is still empty and differs from expected, which was checked
      // not to be.
      EXPECT_EQ(error, expected) << text;
    }
  }
}

}  // namespace
}  // namespace pellor
