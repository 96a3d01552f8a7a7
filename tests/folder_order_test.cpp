/*
 * Reads the folder order out of the table in a documentation page and holds the quoted includes of
 * a source tree against it. The table becomes a list of names, and the position in that list is
 * the rank by which a file's folder and an included folder are compared. One test runs this on the
 * real tree; the other feeds the same check a small temporary tree whose faults are known.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/test_environment.h"

/// The folders of `src/` include only those before them in the table of docs/architecture.md, and, after `framework/`,
/// `services/core/`.
namespace pellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The folder table's rows, top to bottom.
std::vector<std::string> FolderOrder(const std::filesystem::path& page) {
  // The pattern is anchored at the line's start, so a folder named in running text or in a later
  // column is not taken for a row.
  const std::regex row(R"(^\| `([a-z]+)/` \|)");
  std::vector<std::string> order;
  std::ifstream text(page);
  for (std::string line; std::getline(text, line);) {
    std::smatch match;
    if (std::regex_search(line, match, row)) order.push_back(match[1]);
  }
  return order;
}

/// Each include that reaches a later folder, or one the table does not name, as "file:line: include".
std::vector<std::string> IncludeFaults(const std::filesystem::path& tree, const std::vector<std::string>& order) {
  // A name that is not in the list ranks as order.size(), one past the last folder, and the check
  // below recognises unknown folders by that.
  const auto rank = [&](const std::string& folder) { return std::ranges::find(order, folder) - order.begin(); };
  const auto afterFramework = rank("framework") + 1;
  // Group 1 is the whole quoted path and group 2 its first folder. Angle-bracket includes and
  // quoted names without a slash do not match and are passed over.
  const std::regex include(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
  std::vector<std::string> faults;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::filesystem::path file = entry.path().lexically_relative(tree);
    const auto own = rank(file.begin()->string());
    std::ifstream text(entry.path());
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string included = match[1];
      const auto reached = rank(match[2]);
      const bool core = included.starts_with("services/core/") && own >= afterFramework;
      // In the second test's order, map ranks 4, so app at 5 is a later folder, while tools gets
      // 6, the list's size, and is reported as unknown.
      if (reached >= std::ssize(order) || (reached > own && !core)) {
        faults.push_back(fmt::format("{}:{}: {}", file.string(), number, included));
      }
    }
  }
  std::ranges::sort(faults);
  return faults;
}

TEST(FolderOrder, EveryFolderHasItsPlaceAndIncludesOnlyEarlierOnes) {
  const std::filesystem::path source = SourceDirectory();
  const std::vector<std::string> order = FolderOrder(source / "docs/architecture.md");
  // Stops the test here if the table was not read, since each later check depends on the list.
  ASSERT_THAT(order, testing::Contains("framework"));
  for (const auto& entry : std::filesystem::directory_iterator(source / "src")) {
    if (entry.is_directory()) {
      EXPECT_THAT(order, testing::Contains(entry.path().filename().string()));
    }
  }
  EXPECT_THAT(IncludeFaults(source / "src", order), IsEmpty());
}

// The file in player may include services/core/ because its rank 2 is the first after framework;
// framework itself, at 1, may not. The text file shows that other extensions are skipped.
TEST(FolderOrder, NamesEachIncludeOfALaterFolder) {
  const TemporaryDirectory tree;
  tree.Write("engine/node.h",
             "#pragma once\n#include <vector>\n#include \"engine/math.h\"\n#include \"player/coins.h\"\n");
  tree.Write("framework/root.h", "#include \"services/core/remote.h\"\n");
  tree.Write("player/coins.cpp", "#include \"services/core/remote.h\"\n  #  include \"framework/root.h\"\n");
  tree.Write("map/home.cpp", "#include \"app/main.h\"\n#include \"tools/bake.h\"\n");
  tree.Write("map/notes.txt", "#include \"app/main.h\"\n");
  const std::vector<std::string> order{"engine", "framework", "player", "services", "map", "app"};
  EXPECT_THAT(IncludeFaults(tree.Path(), order),
              ElementsAre("engine/node.h:4: player/coins.h", "framework/root.h:1: services/core/remote.h",
                          "map/home.cpp:1: app/main.h", "map/home.cpp:2: tools/bake.h"));
}

}  // namespace
}  // namespace pellor
