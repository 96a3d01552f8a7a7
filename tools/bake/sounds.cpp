/*
 * Renders the .abc and .sfx sources under assets/sounds to Ogg Vorbis by running a shell script on
 * each. The jobs run in parallel and leave each sound's length and published name in its own map
 * entry; after they have all ended, one thread lists the results in the catalogue.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "bake/stages.h"

namespace pellor::bake {
namespace {

void Render(std::string script, std::string source, std::string result) {
  const std::array<char*, 4> arguments{script.data(), source.data(), result.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // A script that exits with a code other than 0 and one killed by a signal both leave a nonzero
  // status.
  if (posix_spawn(&child, script.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("could not be rendered");
  }
}

float Length(const fs::path& ogg) {
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream(
      stb_vorbis_open_filename(ogg.c_str(), nullptr, nullptr), &stb_vorbis_close);
  if (!stream) throw std::runtime_error("did not render to Ogg Vorbis");
  return stb_vorbis_stream_length_in_seconds(stream.get());
}

}  // namespace

void BakeSounds(Workshop& workshop) {
  const fs::path script = workshop.Checkout() / "tools/bake/render_sound.sh";
  std::map<fs::path, Json> sounds;
  std::vector<std::pair<fs::path, std::function<void()>>> jobs;
  for (const fs::path& source : workshop.Files("assets/sounds")) {
    if (source.extension() != ".abc" && source.extension() != ".sfx") continue;
    // The map entry is made here, while a single thread builds the list, so the workers never
    // insert.
    jobs.emplace_back(source, [&, source, &details = sounds[source]] {
      const std::string name = Fingerprint(ReadFile(script) + ReadFile(source)) + ".ogg";
      const fs::path ogg = workshop.Cached(name, [&](const fs::path& result) { Render(script, source, result); });
      details = {{"seconds", Length(ogg)}, {"file", workshop.Publish(ogg, name)}};
    });
  }
  workshop.AttemptAll(jobs);
  for (const auto& [source, details] : sounds) {
    // Still null if the job threw, in which case its fault is already recorded.
    if (!details.is_null())
      workshop.Attempt(source, [&] { workshop.Catalogue(source.stem(), "Sound", source, details); });
  }
}

}  // namespace pellor::bake
