#pragma once

#include <atomic>
#include <future>
#include <vector>

namespace pellor {

/// Runs `work` for each index below `count`, on a few threads. Passes on what it throws.
template <class Work>
void ForEachInParallel(size_t count, int threads, Work work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (int thread = 0; thread < threads; ++thread) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace pellor
