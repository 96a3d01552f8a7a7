#pragma once

#include <functional>
#include <string>

#include "framework/ui/ui_form.h"

namespace pellor {

/// Where forms come from and where they go.
class IUIFormHelper {
 public:
  virtual ~IUIFormHelper() = default;

  /// Calls back in a later frame, with null on failure.
  virtual void CreateUIForm(Owner owner, const std::string& name, std::function<void(UIForm*)> onCreated) = 0;
  virtual void ReleaseUIForm(UIForm& form) = 0;
};

/// Builds a form from the layout of its name, and frees unused textures a while after the last of a burst of releases.
class DefaultUIFormHelper final : public IUIFormHelper {
 public:
  void CreateUIForm(Owner owner, const std::string& name, std::function<void(UIForm*)> onCreated) override;
  void ReleaseUIForm(UIForm& form) override;

 private:
  Scope unloading;
};

}  // namespace pellor
