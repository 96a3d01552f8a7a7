/*
 * Builds a mailto link whose body already lists the game version, device, system, processor,
 * graphics and language.
 */
#include "map/settings/support_mail.h"

#include <fmt/format.h>

#include "framework/localization/localization_component.h"
#include "platform/device/device.h"
#include "platform/settings.h"

namespace pellor {

std::string SupportMailLink() {
  const Device& device = Device::Instance();
  // The four leading line breaks leave blank lines above the data for the player's own words.
  const std::string body = fmt::format(
      "\n\n\n\nThe following information is valuable for us to analyze and solve your issues.Please keep it.\n "
      "Pellor!Game Version:{}\nDevice info:{}{}\nOS info:{}\nCPU info:{}\nGPU info:{}\nLanguage info:{}\n",
      device.AppVersion(), device.Model(), device.Kind(), device.OperatingSystem(), device.Processor(),
      device.GraphicsApi(), EnumName(GameManager::Localization->GetLanguage()));
  // Subject and body are escaped because spaces, line breaks or an ampersand would otherwise break
  // the link's query; the address goes in as configured.
  return fmt::format("mailto:{}?subject={}&body={}",
                     Settings::Instance().GetString("links.support", "support@pellor.example"),
                     EscapeUrl("Pellor! Support Request"), EscapeUrl(body));
}

}  // namespace pellor
