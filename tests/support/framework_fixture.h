#pragma once

#include "framework/framework.h"
#include "framework/localization/localization_component.h"
#include "support/platform_fixture.h"

namespace pellor {

/// A test with the framework's services, in English, and no procedure running.
class FrameworkTest : public PlatformTest {
 protected:
  FrameworkTest() {
    AddFrameworkComponents();
    GameManager::Localization->SetLanguage(Language::English);
    GameManager::Localization->Init();
  }
};

}  // namespace pellor
