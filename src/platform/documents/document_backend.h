#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "platform/documents/document.h"

namespace pellor {

struct StoreAddress {
  std::filesystem::path file;
  /// Of a CouchDB database. When set, the file is not used.
  std::string url;
  std::string user;
  std::string password;

  bool operator==(const StoreAddress&) const = default;
};

/// Where documents are kept. Calls block until their deadline at most, and throw on failure.
class DocumentBackend {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  using Change = std::function<Json(const Document&)>;

  virtual ~DocumentBackend() = default;

  /// Bounds the calls that follow.
  void SetLimits(Deadline until, std::stop_token stopToken);

  virtual Document Read(const DocumentPath& path) = 0;
  /// Every document whose path starts with `prefix`, by the rest of its path.
  virtual Json ReadPrefixed(const std::string& prefix) = 0;
  /// Atomically replaces the document with what `change` makes of it, and gives that.
  virtual Json Update(const DocumentPath& path, const Change& change) = 0;

  /// What the calls so far have to tell the player's log. The calls run on a worker, so it is said later, by the main
  /// thread.
  std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }

 protected:
  /// Refuses anything but an object of modest depth.
  static Json ParseObject(std::string_view text);
  /// The fields of a document kept as an object beside its id and revision. Throws when there are none.
  static const Json& FieldsOf(const Json& stored);
  static std::string ToText(const Json& json);

  /// Throws when there is none.
  std::chrono::milliseconds TimeLeft() const;
  bool Stopping() const { return stop.stop_requested(); }
  /// Sleeps for a random time that grows with the attempts, so that rivals for one document spread out.
  void BackOff(int attempt);
  void Notice(std::string text) { notices.push_back(std::move(text)); }

 private:
  std::vector<std::string> notices;
  Deadline deadline;
  std::stop_token stop;
  std::minstd_rand jitter{std::random_device()()};
};

std::unique_ptr<DocumentBackend> MakeSqliteBackend(const StoreAddress& address);
std::unique_ptr<DocumentBackend> MakeCouchBackend(const StoreAddress& address);

}  // namespace pellor
