#pragma once

/// A disk that can fill up, for every SQLite file opened while one lives. Writes then fail as a full disk makes them
/// fail, while reads and everything else go on; emptying it lets them through again.
namespace pellor {

class FullDisk {
 public:
  /// How the writes fail.
  enum class Fault { Full, WriteError };

  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  /// Files opened meanwhile keep working, as if the disk had been emptied.
  ~FullDisk();

  void Fill(Fault fault = Fault::Full);
  void Empty();
  /// Writes refused since it was last filled.
  int Refused() const;
};

}  // namespace pellor
