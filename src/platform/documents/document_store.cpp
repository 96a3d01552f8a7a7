/*
 * Turns calls from the game into jobs for a worker thread and brings the answers back. Operations
 * wrap their backend calls in a function for Request, which gives the job an address and a
 * deadline and has it submitted once the frame is saved. AwaitJob then polls the job and calls the
 * callback. The wrapped functions run on the worker, so they capture copies and report bad input
 * by throwing, which the worker turns into a faulted outcome.
 */
#include "platform/documents/document_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/documents/document_worker.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/stand_in/behaviour.h"

namespace pellor {
namespace {

using Duration = std::chrono::duration<float>;

constexpr Duration kGraceOnQuit(1);

float TimeoutSeconds() { return Settings::Instance().GetFloat("store.timeout", 20); }
Result<Json> TimedOut() { return {Outcome::Fault("The store did not answer in time.")}; }

StoreAddress AddressAsSet() {
  const Settings& settings = Settings::Instance();
  return {.file = Platform::Instance().DataDirectory() / settings.GetString("store.file", "documents.db"),
          .url = settings.GetString("store.url"),
          .user = settings.GetString("store.user"),
          .password = settings.GetString("store.password")};
}

// Runs inside the job, so a bad path reaches the callback as a fault. A collection may hold
// slashes but an id may not: in "a/b/c" the id is what follows the last slash.
const DocumentPath& Checked(const DocumentPath& path) {
  if (path.collection.empty() || path.collection.starts_with('_') || path.id.empty() ||
      path.id.find('/') != path.id.npos) {
    throw std::invalid_argument(fmt::format("'{}' is not the path of a document.", path.ToString()));
  }
  return path;
}

const Json& CheckedFields(const Json& fields) {
  if (!fields.is_object()) throw std::invalid_argument("A document's fields must be a map.");
  return fields;
}

// Maps merge name by name and anything else is replaced whole, lists included: {"a":{"x":1}} with
// {"a":{"y":2}} becomes {"a":{"x":1,"y":2}}. A null is stored, not taken as a removal.
void MergeInto(Json& document, const Json& fields) {
  for (const auto& [name, value] : fields.items()) {
    Json& field = document[name];
    if (field.is_object() && value.is_object()) {
      MergeInto(field, value);
    } else {
      field = value;
    }
  }
}

Routine AwaitJob(std::shared_ptr<DocumentJob> job, ResultCallback<Json> done) {
  // A job is held back for as long as saving fails.
  co_await Until(
      [&] { return job->finished || (!job->submitted && std::chrono::steady_clock::now() > job->deadline); });
  // The worker sets this flag last, so the result and notices may be read only once it is seen. A
  // submitted job is waited for even past its deadline, which the backend was given as a limit.
  if (job->finished) {
    for (const std::string& notice : job->notices) Log::Error("{0}", notice);
  }
  Invoke(done, job->finished ? job->result : TimedOut());
}

}  // namespace

DocumentStore::DocumentStore() : worker(std::make_shared<DocumentWorker>()) {}

DocumentStore::~DocumentStore() { worker->WaitUntilIdle(kGraceOnQuit); }

void DocumentStore::Get(Owner owner, DocumentPath path, ResultCallback<Document> done) {
  Request(
      owner, [path](DocumentBackend& backend) { return backend.Read(Checked(path)).value_or(nullptr); },
      [done](const Result<Json>& read) {
        // Copies the outcome alone. The value stays empty after a fault or for a missing document,
        // which the work gives as null.
        Result<Document> result{read};
        if (read.value.is_object()) result.value.emplace(read.value);
        Invoke(done, result);
      });
}

void DocumentStore::GetAll(Owner owner, std::string collection, ResultCallback<Json> done) {
  const auto work = [collection](DocumentBackend& backend) {
    // The id is a filler that passes, so this tests the collection.
    Checked({collection, "*"});
    const Json below = backend.ReadPrefixed(collection + '/');
    Json documents = Json::object();
    for (const auto& [id, fields] : below.items()) {
      // The prefix "a/" also matches documents of the collection "a/b", which arrive as "b/c" and
      // are left out.
      if (id.find('/') == id.npos) documents[id] = fields;
    }
    return documents;
  };
  Request(owner, work, std::move(done));
}

void DocumentStore::Merge(Owner owner, DocumentPath path, Json fields, OutcomeCallback done) {
  RunTransaction(
      owner, std::move(path), [fields](const Document&) { return fields; }, std::move(done));
}

void DocumentStore::RunTransaction(Owner owner, DocumentPath path, TransactionBody body, ResultCallback<Json> done) {
  const auto change = [body](const Document& document) {
    Json merged = document.value_or(Json::object());
    MergeInto(merged, CheckedFields(body(document)));
    return merged;
  };
  Request(
      owner, [path, change](DocumentBackend& backend) { return backend.Update(Checked(path), change); },
      std::move(done));
}

void DocumentStore::Add(Owner owner, std::string collection, Json fields, OutcomeCallback done) {
  std::random_device random;
  // Three 32-bit numbers make 24 hex digits: 1, 255 and 0 would give 00000001000000ff00000000.
  const DocumentPath path{std::move(collection), fmt::format("{:08x}{:08x}{:08x}", random(), random(), random())};
  Commit(owner, {{path, std::move(fields)}}, std::move(done));
}

void DocumentStore::Commit(Owner owner, WriteBatch batch, OutcomeCallback done) {
  const auto work = [batch](DocumentBackend& backend) {
    // Paths and fields are checked as their turn comes, so a bad third write leaves the first two
    // in place.
    for (const DocumentWrite& write : batch) {
      backend.Update(Checked(write.path), [&](const Document&) { return CheckedFields(write.fields); });
    }
    return Json();
  };
  Request(owner, work, std::move(done));
}

void DocumentStore::KeepPace(float frameSeconds) {
  worker->WaitUntilIdle(Duration(usesServer ? frameSeconds : TimeoutSeconds()));
}

void DocumentStore::Request(Owner owner, std::function<Json(DocumentBackend&)> work, ResultCallback<Json> done) {
  const auto asSet = OutcomeAsSet("store.requests", Reach::Remote);
  // No outcome at all plays a store that never answers, so its fault comes after the full timeout.
  // A set failure comes without that delay.
  if (!asSet || !asSet->Done()) {
    const Result<Json> result = asSet ? Result<Json>{*asSet} : TimedOut();
    RealDelay(owner, asSet ? 0 : TimeoutSeconds(), [result, done] { Invoke(done, result); });
    return;
  }

  const auto job = std::make_shared<DocumentJob>();
  job->address = AddressAsSet();
  // Counts from the request, so time spent waiting for a save uses it up as well.
  job->deadline = std::chrono::steady_clock::now() +
                  std::chrono::ceil<std::chrono::milliseconds>(Duration(std::max(TimeoutSeconds(), 0.01f)));
  job->work = std::move(work);
  usesServer = !job->address.url.empty();
  Platform::Instance().AfterCommit([worker = worker, job] { worker->Submit(job); });
  Launch(owner, AwaitJob(job, std::move(done)));
}

}  // namespace pellor
