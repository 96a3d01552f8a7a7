/*
 * Fills a temporary source tree, runs the baking program on it as a child process and opens the
 * result in an engine. The constructor supplies an empty font list and a pack of two icons; a test
 * adds its own files with Write, Draw and Compose before it bakes. The engine exists only after
 * BakeAndOpen, so RunSeconds has to come later.
 */
#include "support/bake_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <fstream>

namespace pellor {

namespace fs = std::filesystem;

BakedTest::BakedTest() {
  Write("fonts.json", R"({"fonts": {}, "labels": []})");
  // Like the real pack's, both pictures call their gradient "a".
  const auto picture = [](std::string_view color) {
    const std::string gradient =
        fmt::format(R"(<linearGradient id="a"><stop stop-color="{}"/></linearGradient>)", color);
    // The svg delimiter is needed because the text contains a bracket followed by a quote, which
    // would end a plain raw string.
    return nlohmann::json{{"body", gradient + R"svg(<rect width="8" height="8" fill="url(#a)"/>)svg"}};
  };
  const nlohmann::json pack = {{"width", 8},
                               {"height", 8},
                               {"aliases", nlohmann::json::object()},
                               {"icons", {{"cherry", picture("#f00")}, {"plum", picture("#00f")}}}};
  checkout.Write("node_modules/@iconify-json/noto/icons.json", pack.dump());
}

void BakedTest::Write(const std::string& name, std::string_view content) const {
  checkout.Write("assets/" + name, content);
}

void BakedTest::Draw(const std::string& name, std::string_view content) const {
  Write("art/" + name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">{}</svg>)", content));
}

void BakedTest::Compose(const std::string& name, float seconds) const {
  // The script receives the source as $1 and the output as $2. For a source holding 1.500000, sox
  // cuts its endless silence to 1.5 seconds.
  const fs::path script =
      checkout.Write("tools/bake/render_sound.sh", "#!/bin/sh\nsox -n -r 8000 \"$2\" trim 0 \"$(cat \"$1\")\"\n");
  fs::permissions(script, fs::perms::owner_all);
  Write("sounds/" + name + ".sfx", std::to_string(seconds));
}

std::string BakedTest::Bake() const {
  // The tool is expected beside the running test program, whatever the working directory is.
  std::string program = fs::read_symlink("/proc/self/exe").replace_filename("pellor-bake");
  std::string root = checkout.Path(), output = Output(), cache = checkout.Path() / "cache";
  std::string path = std::string("PATH=") + std::getenv("PATH"), leaks = "ASAN_OPTIONS=detect_leaks=0";
  const std::array<char*, 5> arguments{program.data(), root.data(), output.data(), cache.data(), nullptr};
  // The child gets these two variables and nothing else of the test's environment. Leak detection
  // is off because a leak report would turn a good bake into a failing exit status.
  const std::array<char*, 3> environment{path.data(), leaks.data(), nullptr};
  const fs::path complaints = checkout.Write("complaints", "");

  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  // The file was created empty just above, so it is opened without O_CREAT and the mode of 0 has
  // no effect.
  posix_spawn_file_actions_addopen(&redirection, STDERR_FILENO, complaints.c_str(), O_WRONLY, 0);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &redirection, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&redirection);
  int status = 0;
  // posix_spawn returns its error directly. If it fails there is no child to wait for, and the ||
  // skips waitpid.
  if (failure || waitpid(child, &status, 0) != child) throw std::runtime_error("Cannot run " + program);
  if (status == 0) return "";

  std::ifstream stream(complaints);
  // The prefix keeps the answer from being empty when the tool fails without a word, since empty
  // means success.
  return "failed: " + std::string(std::istreambuf_iterator<char>(stream), {});
}

void BakedTest::BakeAndOpen() {
  EXPECT_EQ(Bake(), "");
  engine.emplace(EngineOptions{.assetDirectory = Output()});
}

void BakedTest::RunSeconds(float seconds) {
  constexpr float kFrame = 1 / 60.0f;
  // Half a second gives 30 ticks. Rounding keeps a quotient that falls just short of 30 from
  // losing a frame.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine->Tick(kFrame);
}

}  // namespace pellor
