/*
 * Answers how many bytes an asset still lacks and runs downloads as routines, one step per frame.
 * Both ask `source`, whose base version finds nothing missing for a known address, so a download
 * of one completes with 0 bytes. `downloads` maps each key to its owner, which is how a second
 * download of the same key is refused while the first is alive.
 */
#include "framework/resources/download_component.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace pellor {
namespace {

std::string MessageOf(const std::exception& failure) { return *failure.what() ? failure.what() : "Unknow Error"; }

}  // namespace

std::optional<int64_t> ContentSource::MissingBytes(const std::string& key) {
  if (Assets::KindOf(key)) return 0;
  Log::Missing("asset", key);
  return std::nullopt;
}

// Turns an unknown address into an exception, so that it reaches the failure callbacks by the same
// path as a failing source.
int64_t DownloadComponent::MissingBytes(const std::string& key) const {
  if (const std::optional<int64_t> bytes = source->MissingBytes(key)) return *bytes;
  throw std::runtime_error(fmt::format("There is no asset '{0}'", key));
}

void DownloadComponent::GetDownloadSize(Owner owner, std::string key, std::function<void(int64_t)> onSize,
                                        Failure onFailed) {
  Defer(std::move(owner), Guarded(this, [=, this] {
          int64_t bytes = 0;
          try {
            bytes = MissingBytes(key);
          } catch (const std::exception& failure) {
            return Invoke(onFailed, MessageOf(failure));
          }
          // Outside the `try`, so an exception thrown by `onSize` isn't passed to `onFailed` as
          // well.
          Invoke(onSize, bytes);
        }));
}

void DownloadComponent::Download(Owner owner, std::string key, Handlers handlers) {
  if (!handlers.onProgress || !handlers.onComplete || !handlers.onError) {
    return Log::Fatal("Download agent helper handler is invalid.");
  }
  if (IsDownloading(key)) return Log::Fatal("Download agent is already downloading");
  // Entered before the routine starts, and before `owner` and `key` are moved away.
  downloads[key] = owner;
  Launch(std::move(owner), RunDownload(std::move(key), std::move(handlers)));
}

bool DownloadComponent::IsDownloading(const std::string& key) const {
  const auto download = downloads.find(key);
  // An entry whose owner has gone may still be in the map. It doesn't count, and the same key can
  // be downloaded again.
  return download != downloads.end() && download->second.Alive();
}

Routine DownloadComponent::RunDownload(std::string key, Handlers handlers) {
  // Holds the handlers back to a later frame, so none is called from within `Download`.
  co_await NextFrame();
  int64_t total = 0;
  try {
    total = MissingBytes(key);
    // With 100 bytes missing and 40 fetched in the first step, progress reads 0, then 40 with 0.4.
    // The loop isn't entered when `total` is 0, so the division is never by zero.
    for (int64_t left = total; left > 0; left = MissingBytes(key)) {
      handlers.onProgress(total - left, static_cast<float>(total - left) / static_cast<float>(total));
      co_await NextFrame();
      source->Fetch(key);
    }
  } catch (const std::exception& failure) {
    downloads.erase(key);
    co_return handlers.onError(MessageOf(failure));
  }
  // Removed before the handler runs, here and on failure, so that the handler can start the same
  // key again.
  downloads.erase(key);
  handlers.onComplete(total);
}

}  // namespace pellor
