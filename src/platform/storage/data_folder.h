#pragma once

#include <filesystem>

namespace pellor {

/// The folder that holds one player's files, kept from any second copy of the game for as long as this lives.
class DataFolder {
 public:
  /// An empty path means the user's own data folder. Throws, naming folder and fault, when it cannot be had.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  int lock;
};

}  // namespace pellor
