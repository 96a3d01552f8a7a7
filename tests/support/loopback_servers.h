#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <thread>

#include "support/test_environment.h"

/// Servers on 127.0.0.1 for the document store to talk to. Each lives as long as its object.
namespace pellor {

/// `pouchdb-server`, in memory, which speaks CouchDB's API.
class CouchServer {
 public:
  struct Login {
    std::string user, password;
  };

  /// With an administrator, only requests that log in as them may create the database.
  explicit CouchServer(std::optional<Login> administrator = std::nullopt);
  ~CouchServer();

  /// Of a database that does not exist yet.
  std::string Url() const;

 private:
  TemporaryDirectory folder;
  int port;
  pid_t process;
};

/// Gives every request the same bytes, then hangs up or keeps silent.
class CannedServer {
 public:
  CannedServer(std::string answer, bool hangUp);
  ~CannedServer();

  std::string Url() const;

 private:
  int port = 0;
  int listener;
  std::thread thread;
};

}  // namespace pellor
