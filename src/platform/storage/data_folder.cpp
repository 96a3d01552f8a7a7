/*
 * Finds or makes the data folder, checks that it can be written to, and then holds an exclusive
 * lock on a file in it until destruction.
 */
#include "platform/storage/data_folder.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace pellor {
namespace {

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "pellor"), SDL_free);
  if (!path) throw std::runtime_error("Cannot make the user's data folder. Name another with --data-dir.");
  return path.get();
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path wanted) : path(wanted.empty() ? UserDataFolder() : std::move(wanted)) {
  const auto unwritable = [&](std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot write to the data folder {}: {}.", path.string(), reason));
  };
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) throw unwritable(failure.message());
  // Creating a folder that already exists succeeds even if it is read-only, so write access is
  // asked for separately.
  if (access(path.c_str(), W_OK) != 0) throw unwritable(std::strerror(errno));

  lock = open((path / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (lock < 0) throw unwritable(std::strerror(errno));
  // The lock belongs to the open descriptor, not to the file's existence, so a lock file left by a
  // killed game blocks nobody. `LOCK_NB` makes a second copy fail at once instead of waiting.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(lock);
    throw std::runtime_error(fmt::format("The data folder {} is in use by another copy of the game.", path.string()));
  }
}

DataFolder::~DataFolder() { close(lock); }

}  // namespace pellor
