/*
 * Turns the outcome of an asynchronous instantiation into one callback, with the form or null, and
 * puts off unloading unused assets until releases have paused.
 */
#include "framework/ui/ui_form_helper.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/resources/resource_component.h"
#include "framework/tasks/task_component.h"

namespace pellor {
namespace {

constexpr float kUnloadDelay = 3;

}  // namespace

void DefaultUIFormHelper::CreateUIForm(Owner owner, const std::string& name, std::function<void(UIForm*)> onCreated) {
  const auto fail = [name, onCreated](LoadResourceStatus, const std::string& message) {
    Log::Error("Create UI form {0} fail.Message: {1}", name, message);
    onCreated(nullptr);
  };
  const auto takeForm = [onCreated, fail](Node* instance) {
    if (auto* form = instance->GetComponent<UIForm>()) return onCreated(form);
    // A layout may load well and still have no form at its root; that counts as a failure, and its
    // instance is destroyed.
    instance->Destroy();
    fail(LoadResourceStatus::TypeError, "its root is not a form");
  };
  GameManager::Resource->InstantiateAsync(std::move(owner), name, nullptr, takeForm, fail);
}

void DefaultUIFormHelper::ReleaseUIForm(UIForm& form) {
  GameManager::Resource->ReleaseInstance(form.GetNode());
  // Each release restarts the wait: releases at 0, 1 and 2 seconds lead to one unloading, at 5.
  unloading.Cancel();
  GameManager::Task->AddDelayTriggerTask(unloading, kUnloadDelay, Assets::UnloadUnused);
}

}  // namespace pellor
