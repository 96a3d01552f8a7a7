#include "support/loopback_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

namespace pellor {
namespace {

constexpr std::chrono::seconds kLongestStart(60);

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Binding to port 0 lets the system choose a free port, which getsockname then reads back. The
// caller has to close the returned listener.
int ListenOnFreePort(int& port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) || listen(listener, 16) || getsockname(listener, generic, &size)) {
    throw std::runtime_error("Cannot listen on 127.0.0.1.");
  }
  port = ntohs(address.sin_port);
  return listener;
}

bool Accepts(int port) {
  const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  const bool connected = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(client);
  return connected;
}

std::string DatabaseUrl(int port) { return fmt::format("http://127.0.0.1:{}/pellor", port); }

}  // namespace

CouchServer::CouchServer(std::optional<Login> administrator) {
  // Only the number is wanted; the listener must be gone before the server can bind the same port.
  close(ListenOnFreePort(port));
  // The server keeps only a hash of the password once it has started.
  if (administrator) {
    folder.Write("config.json", nlohmann::json{{"admins", {{administrator->user, administrator->password}}}}.dump());
  }
  const std::string program = SourceDirectory() / "node_modules/.bin/pouchdb-server";
  const std::string portText = std::to_string(port);
  process = fork();
  if (process < 0) throw std::runtime_error("Cannot start " + program);
  if (process == 0) {
    // So that a crashed test leaves no server behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    // The server looks for config.json in its working directory, and that is where the
    // administrator was written.
    if (chdir(folder.Path().c_str()) == 0) {
      execl(program.c_str(), program.c_str(), "-m", "-n", "-o", "127.0.0.1", "-p", portText.c_str(), nullptr);
    }
    // Reached only if chdir or execl failed. _exit skips the exit handlers and buffers that the
    // child copied from the test.
    _exit(1);
  }

  const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
  while (!Accepts(port)) {
    // A late server is only killed here. The waitpid below, in this round or a later one, collects
    // it and throws, just as for a server that quit by itself; while the child runs it returns 0.
    if (std::chrono::steady_clock::now() > deadline) kill(process, SIGKILL);
    if (waitpid(process, nullptr, WNOHANG) != 0) throw std::runtime_error(program + " did not start.");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

CouchServer::~CouchServer() {
  kill(process, SIGKILL);
  // Collects the killed child, which would otherwise stay behind as a zombie.
  waitpid(process, nullptr, 0);
}

std::string CouchServer::Url() const { return DatabaseUrl(port); }

CannedServer::CannedServer(std::string answer, bool hangUp) : listener(ListenOnFreePort(port)) {
  // The answer is copied, since the thread goes on after the constructor's parameters are gone.
  thread = std::thread([this, answer, hangUp] {
    std::vector<int> clients;
    // Ends when the destructor shuts the listener down and accept fails. Until then each client's
    // descriptor stays open, even after a hang-up.
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; clients.push_back(client)) {
      char request[4096];
      recv(client, request, sizeof request, 0);
      // The answer does not depend on the request. MSG_NOSIGNAL turns writing to a departed client
      // into an error, where SIGPIPE would end the whole test program.
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      if (hangUp) shutdown(client, SHUT_RDWR);
    }
    for (int client : clients) close(client);
  });
}

CannedServer::~CannedServer() {
  // Shutting down wakes the blocked accept so that the join can finish. Closing comes last, as the
  // thread uses the descriptor until then.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string CannedServer::Url() const { return DatabaseUrl(port); }

}  // namespace pellor
