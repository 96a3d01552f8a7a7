#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

/// What the document store holds: JSON objects, each under an id in a collection.
namespace pellor {

struct DocumentPath {
  /// May be nested below a document: "PersonRank/00000107/Gold".
  std::string collection;
  std::string id;

  std::string ToString() const { return collection + '/' + id; }
};

/// The fields, or none when there is no such document. Anybody may have written them, so check each before use.
using Document = std::optional<Json>;

struct DocumentWrite {
  DocumentPath path;
  Json fields;
};
using WriteBatch = std::vector<DocumentWrite>;

}  // namespace pellor
