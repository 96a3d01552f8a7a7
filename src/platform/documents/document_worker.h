#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/documents/document_backend.h"
#include "platform/outcome.h"

namespace pellor {

struct DocumentJob {
  StoreAddress address;
  DocumentBackend::Deadline deadline;
  std::function<Json(DocumentBackend&)> work;

  bool submitted = false;
  /// The result belongs to the worker until this is set.
  std::atomic<bool> finished = false;
  Result<Json> result;
  /// Errors for the log.
  std::vector<std::string> notices;
};

/// The thread that does the store's blocking work, one job at a time. It starts with the first job.
class DocumentWorker {
 public:
  void Submit(std::shared_ptr<DocumentJob> job);
  void WaitUntilIdle(std::chrono::duration<float> atMost);

 private:
  void Run(std::stop_token stop);
  void Perform(DocumentJob& job, std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any changed;
  /// The one under way stays at the front until it has finished.
  std::deque<std::shared_ptr<DocumentJob>> jobs;
  StoreAddress address;
  std::unique_ptr<DocumentBackend> backend;
  std::jthread thread;
};

}  // namespace pellor
