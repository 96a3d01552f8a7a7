/*
 * Sends a record to the document store and reads its collection back, turning each store result
 * into a callback. Store requests go through Collection, while a batch write takes the two path
 * hooks directly.
 */
#include "player/data/base_model_service.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/documents/document_store.h"

namespace pellor {

void ServiceModel::GetServiceModel(Owner owner, std::function<void(const Json&)> successAction,
                                   Action failAction) const {
  DocumentStore::Instance().GetAll(owner, Collection(), [this, successAction, failAction](const Result<Json>& result) {
    Succeeded(result) ? Invoke(successAction, result.value) : Invoke(failAction);
  });
}

void ServiceModel::SaveToService(Owner owner, std::function<void(bool)> upLoadSuccess) const {
  // The refusal is handed to Defer, so this function does not call the callback itself.
  if (Collection().empty()) return Defer(owner, [upLoadSuccess] { Invoke(upLoadSuccess, false); });
  DocumentStore::Instance().Add(owner, Collection(), FireBaseDataDict(), [this, upLoadSuccess](const Outcome& outcome) {
    Invoke(upLoadSuccess, Succeeded(outcome));
  });
}

void ServiceModel::WriteBatchToService(WriteBatch& batch) const {
  batch.push_back({{ServicePath(), DocumName()}, FireBaseDataDict()});
}

std::string ServiceModel::Collection() const {
  // With "users/7" and "bag" this gives "users/7/bag"; if either part is empty the whole path is
  // empty, which SaveToService tests for.
  return ServicePath().empty() || DocumName().empty() ? "" : ServicePath() + '/' + DocumName();
}

bool ServiceModel::Succeeded(const Outcome& outcome) const {
  if (!outcome.Done()) Log::Error("GetServiceModel is Error:{0}:{1}|||{2}", ServicePath(), DocumName(), outcome.error);
  return outcome.Done();
}

}  // namespace pellor
