#pragma once

#include <functional>

#include "engine/core/action.h"
#include "platform/documents/document.h"
#include "platform/outcome.h"
#include "player/data/base_model.h"

namespace pellor {

/// A model that can keep a copy in the document store. Until it overrides the three hooks the copy has no destination,
/// and its requests fail without writing anything.
class ServiceModel : public LocalModel {
 public:
  /// Gives the documents of the collection `DocumName` under the document `ServicePath`, by id.
  void GetServiceModel(Owner owner, std::function<void(const Json&)> successAction, Action failAction) const;
  /// Adds `FireBaseDataDict` to that collection.
  void SaveToService(Owner owner, std::function<void(bool)> upLoadSuccess) const;
  /// Here `ServicePath` is the collection and `DocumName` the document.
  void WriteBatchToService(WriteBatch& batch) const;

 protected:
  using LocalModel::LocalModel;

  virtual std::string ServicePath() const { return {}; }
  virtual std::string DocumName() const { return {}; }
  virtual Json FireBaseDataDict() const { return {}; }

 private:
  std::string Collection() const;
  bool Succeeded(const Outcome& outcome) const;
};

template <class Model, class Record>
using BaseModelService = BaseModel<Model, Record, ServiceModel>;

}  // namespace pellor
