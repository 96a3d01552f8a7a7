#include "engine/render/texture.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/picture_file.h"

namespace pellor {
namespace {

size_t totalBytes = 0;
size_t residentBytes = 0;
/// The longest unused first.
std::list<Texture*> residents;

/// Runs jobs in the order given, off the main thread. Those still waiting at exit are dropped.
class Workers {
 public:
  static Workers& Instance() {
    static Workers workers;
    return workers;
  }

  /// Whether the workers are gone, at exit, so that no job can be posted.
  static bool Closed() { return closed; }

  void Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
  }

 private:
  Workers() {
    for (std::jthread& thread : threads) thread = std::jthread([this](std::stop_token stop) { Work(stop); });
  }
  ~Workers() { closed = true; }

  void Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      // What the job holds, such as pixels to free, goes before the queue is locked again.
      job = nullptr;
      lock.lock();
    }
    // SDL keeps an error message for each thread, and frees only those of threads that it started.
    SDL_TLSCleanup();
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<std::function<void()>> jobs;
  std::array<std::jthread, 2> threads;
  static inline std::atomic<bool> closed = false;
};

uint64_t NextSerial() {
  static std::atomic<uint64_t> made;
  return ++made;
}

}  // namespace

/// Done by whichever thread gets to it first, so that drawing never waits behind the workers' queue.
class Texture::Decoding {
 public:
  explicit Decoding(std::function<Bitmap()> decode) : task(std::move(decode)) {}

  void Run() {
    if (!claimed.test_and_set()) task();
  }
  bool Done() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  Bitmap Take() {
    Run();
    return result.get();
  }

 private:
  std::packaged_task<Bitmap()> task;
  std::future<Bitmap> result = task.get_future();
  std::atomic_flag claimed;
};

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, glm::ivec2 size) {
  return std::shared_ptr<Texture>(new Texture(size, [file = std::move(file)] { return ReadPicture(file); }));
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  const glm::ivec2 size = bitmap.size;
  return std::shared_ptr<Texture>(new Texture(size, [bitmap = std::move(bitmap)] { return bitmap; }));
}

std::shared_ptr<Texture> Texture::Patchwork(glm::ivec2 size) {
  return std::shared_ptr<Texture>(new Texture(size, nullptr));
}

size_t Texture::TotalBytes() { return totalBytes; }

size_t Texture::ResidentBytes() { return residentBytes; }

Texture::Texture(glm::ivec2 size, std::function<Bitmap()> decode)
    : size(size), serial(NextSerial()), decode(std::move(decode)) {
  totalBytes += Bytes();
}

Texture::~Texture() {
  totalBytes -= Bytes();
  if (IsResident()) Evict();
}

void Texture::MarkUsed() {
  if (IsResident()) return residents.splice(residents.end(), residents, *place);
  while (residentBytes + Bytes() > kResidentBudget) {
    const auto oldest = std::ranges::find(residents, false, &Texture::IsPatchwork);
    if (oldest == residents.end()) break;
    (*oldest)->Evict();
  }
  place = residents.insert(residents.end(), this);
  residentBytes += Bytes();
}

void Texture::Evict() {
  residents.erase(*std::exchange(place, std::nullopt));
  residentBytes -= Bytes();
  // Pixels decoded and never drawn are freed where they were made.
  if (decoding && decoding->Done() && !Workers::Closed()) {
    Workers::Instance().Post([dropped = std::move(decoding)] {});
  }
  decoding = nullptr;
  taken = false;
}

void Texture::Free(Bitmap bitmap) {
  if (Workers::Closed()) return;
  Workers::Instance().Post([dropped = std::move(bitmap)] {});
}

size_t Texture::Bytes() const {
  const size_t pixels = static_cast<size_t>(size.x) * size.y;
  // Mipmaps add a third.
  return IsPatchwork() ? pixels : pixels * 4 * 4 / 3;
}

void Texture::Prefetch() {
  if (decoding || Ready()) return;
  MarkUsed();
  decoding = std::make_shared<Decoding>(decode);
  Workers::Instance().Post([wanted = std::weak_ptr(decoding)] {
    if (const auto job = wanted.lock()) job->Run();
  });
}

bool Texture::Ready() const { return IsPatchwork() || taken || (decoding && decoding->Done()); }

Bitmap Texture::TakeBitmap() {
  taken = true;
  Bitmap bitmap{{1, 1}, {0, 0, 0, 0}};
  Log::Catching("Decoding a texture", [&] { bitmap = decoding ? std::exchange(decoding, {})->Take() : decode(); });
  return bitmap;
}

Bitmap Texture::Pixels() const {
  Bitmap bitmap;
  if (decode) Log::Catching("Decoding a texture", [&] { bitmap = decode(); });
  return bitmap;
}

}  // namespace pellor
