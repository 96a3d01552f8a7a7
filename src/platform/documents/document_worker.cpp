/*
 * Runs jobs in the order submitted on one thread, with a mutex guarding the queue and one
 * condition variable announcing both new and finished jobs. The backend is used by that thread
 * alone and is kept from job to job until the address changes.
 */
#include "platform/documents/document_worker.h"

namespace pellor {

void DocumentWorker::Submit(std::shared_ptr<DocumentJob> job) {
  const std::scoped_lock lock(mutex);
  job->submitted = true;
  jobs.push_back(std::move(job));
  if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  changed.notify_all();
}

void DocumentWorker::WaitUntilIdle(std::chrono::duration<float> atMost) {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, std::chrono::ceil<std::chrono::microseconds>(atMost), [this] { return jobs.empty(); });
}

void DocumentWorker::Run(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
    const std::shared_ptr<DocumentJob> job = jobs.front();
    lock.unlock();
    // Runs unlocked so that Submit never waits for a slow store. The job stays queued meanwhile,
    // or WaitUntilIdle would return too early.
    Perform(*job, stop);
    lock.lock();
    jobs.pop_front();
    changed.notify_all();
  }
}

void DocumentWorker::Perform(DocumentJob& job, std::stop_token stop) {
  try {
    if (!backend || address != job.address) {
      backend = job.address.url.empty() ? MakeSqliteBackend(job.address) : MakeCouchBackend(job.address);
      address = job.address;
    }
    backend->SetLimits(job.deadline, std::move(stop));
    job.result.value = job.work(*backend);
  } catch (const std::exception& failure) {
    job.result = {Outcome::Fault(failure.what())};
  }
  if (backend) job.notices = backend->TakeNotices();
  // Must stay last: it hands the result and notices to the main thread.
  job.finished = true;
}

}  // namespace pellor
