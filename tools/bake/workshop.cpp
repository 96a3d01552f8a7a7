/*
 * Carries assets from the checkout through the cache into the output folder, and records what was
 * published, catalogued or failed. Worker threads may publish and report faults at once, since the
 * mutex guards both of those sets. Catalogue entries are added without the lock, so they must come
 * from one thread at a time. Finish belongs last, when all jobs are done, because it deletes
 * output files whose names were not published.
 */
#include "bake/workshop.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace pellor::bake {
namespace {

constexpr std::string_view kCatalogue = "catalogue.json";

void WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream stream(file, std::ios::binary);
  // The flush brings a failed write to light here, such as on a full disk; the destructor would
  // swallow it.
  if (!(stream << content).flush()) throw std::runtime_error("cannot write " + file.string());
}

/// Nobody ever sees half a file.
void WriteAtomically(const fs::path& file, const std::function<void(const fs::path&)>& write) {
  static std::atomic<int> count;
  // Process id and counter keep the drafts of parallel bakes and threads apart, and the leading
  // dot makes Finish pass them by. The draft lies in the target's own folder so that a plain
  // rename can put it in place.
  const fs::path draft = file.parent_path() / fmt::format(".{}-{}-{}", getpid(), ++count, file.filename().string());
  write(draft);
  fs::rename(draft, file);
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::string Fingerprint(std::string_view recipe) {
  return fmt::format("{:016x}", std::hash<std::string_view>()(recipe));
}

Workshop::Workshop(fs::path checkout, fs::path output, fs::path cache)
    : checkout(std::move(checkout)), output(std::move(output)), cache(std::move(cache)) {
  fs::create_directories(this->output);
  fs::create_directories(this->cache);
}

std::vector<fs::path> Workshop::Files(const fs::path& folder) const {
  std::vector<fs::path> files;
  if (!fs::exists(checkout / folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(checkout / folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

fs::path Workshop::Cached(const std::string& name, const std::function<void(const fs::path&)>& make) const {
  if (!fs::exists(cache / name)) WriteAtomically(cache / name, make);
  return cache / name;
}

std::string Workshop::Publish(const fs::path& file, const std::string& name) {
  if (!fs::exists(output / name))
    WriteAtomically(output / name, [&](const fs::path& draft) { fs::copy_file(file, draft); });
  // The name is recorded even when the file was there already, or Finish would delete it.
  const std::scoped_lock lock(mutex);
  return *published.insert(name).first;
}

std::string Workshop::PublishText(std::string_view content, const std::string& extension) {
  const std::string name = Fingerprint(content) + extension;
  if (!fs::exists(output / name))
    WriteAtomically(output / name, [&](const fs::path& draft) { WriteFile(draft, content); });
  // The file exists by now, so this only records its name.
  return Publish(output / name, name);
}

void Workshop::Catalogue(const std::string& address, std::string_view kind, const fs::path& source, Json details) {
  // A taken address keeps its first source, and the second one throws before it reaches the
  // catalogue.
  const auto [entry, isNew] = sourceByAddress.emplace(address, Relative(source));
  if (!isNew) throw std::runtime_error(fmt::format("{} is already the address of {}", address, entry->second));
  details["address"] = address;
  details["kind"] = kind;
  details["source"] = entry->second;
  catalogue.push_back(std::move(details));
}

void Workshop::Attempt(const fs::path& source, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    const std::scoped_lock lock(mutex);
    faults.insert(fmt::format("{}: {}", Relative(source), failure.what()));
  }
}

void Workshop::AttemptAll(const std::vector<std::pair<fs::path, std::function<void()>>>& jobs) {
  // Workers draw indexes until the list runs out: with 3 jobs, whoever draws 3 or more stops. The
  // threads join when the vector goes out of scope, so the jobs have ended when this returns.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index; (index = next++) < jobs.size();) Attempt(jobs[index].first, jobs[index].second);
    });
  }
}

std::vector<std::string> Workshop::Finish() {
  WriteAtomically(output / kCatalogue, [&](const fs::path& draft) { WriteFile(draft, catalogue.dump()); });
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    const std::string name = entry.path().filename();
    if (name != kCatalogue && !name.starts_with('.') && !published.contains(name)) fs::remove(entry.path());
  }
  return {faults.begin(), faults.end()};
}

}  // namespace pellor::bake
