#pragma once

#include <memory>

#include "engine/core/object.h"
#include "platform/documents/document.h"
#include "platform/outcome.h"

namespace pellor {

class DocumentBackend;
class DocumentWorker;

/// Documents shared between players, in a SQLite file or on a CouchDB server as the `store` settings say. Requests
/// leave once their frame is saved and run in order on a worker. Each is answered once, within `store.timeout`; nothing
/// is cached, and nothing is queued while offline.
class DocumentStore {
 public:
  /// Gives the fields to merge into the document it is shown, or throws to write nothing. It runs on the worker, and
  /// again whenever another player got in between, so it may use only what it captured by value.
  using TransactionBody = std::function<Json(const Document&)>;

  static DocumentStore& Instance();

  DocumentStore();
  /// Gives the requests under way a moment to finish.
  ~DocumentStore();

  void Get(Owner owner, DocumentPath path, ResultCallback<Document> done);
  /// Gives the documents of a collection as one object, by id.
  void GetAll(Owner owner, std::string collection, ResultCallback<Json> done);
  /// Sets these fields, at any depth, and keeps all others. Makes the document if there is none.
  void Merge(Owner owner, DocumentPath path, Json fields, OutcomeCallback done);
  /// Reads and merges as one step, whoever else is writing. Gives the document as written.
  void RunTransaction(Owner owner, DocumentPath path, TransactionBody body, ResultCallback<Json> done);
  /// Makes a document under a new id.
  void Add(Owner owner, std::string collection, Json fields, OutcomeCallback done);
  /// Replaces each document in turn, up to the first failure.
  void Commit(Owner owner, WriteBatch batch, OutcomeCallback done);

  /// Keeps a virtual clock from outrunning the worker. The file's requests are waited for, so that the same run gets
  /// its answers in the same frames; a server's get at most the frame's length.
  void KeepPace(float frameSeconds);

 private:
  void Request(Owner owner, std::function<Json(DocumentBackend&)> work, ResultCallback<Json> done);

  std::shared_ptr<DocumentWorker> worker;
  bool usesServer = false;
};

}  // namespace pellor
