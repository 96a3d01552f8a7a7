#include "engine/layout/binder.h"
#include "player/shop/shop_package_data.h"
#include "player/slots/display_areas.h"

namespace pellor {

/// Fills its slots with the package that its layout names, so that an offer cannot differ from the table.
class PackagePreview final : public PackageDisplayArea {
  void Bind(Binder& bind) override {
    PackageDisplayArea::Bind(bind);
    BIND(package);
  }

  void Awake() override {
    OnInit(PackageContents(package));
    for (const auto& slot : itemSlots) slot->GetNode()->SetActive(slot->IsInit());
  }

  ProductNameType package = ProductNameType::SpecialOffer;
};

PELLOR_COMPONENT(PackagePreview);

}  // namespace pellor
