/*
 * Drives one list cell for a tile skin, which is reused for whichever id UpdateContent is given.
 * Initialize wires the buttons once, and their handlers read recordID when tapped, so they act on
 * the skin that the cell shows at that moment. Ownership and the skin in use are read afresh from
 * the table and the player's data rather than kept in the cell.
 */
#include "board/tables/tile_table.h"
#include "board/tiles/tile_sprites.h"
#include "engine/ui/toggle.h"
#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/game_ui_component.h"
#include "map/backgrounds/sample_tiles.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/lists/recycling_list.h"

namespace pellor {

/// A tile skin in the chooser: a few of its tiles, and a button to buy or use it.
class TileImageCell final : public ListCell {
 public:
  void Initialize() override {
    // Refuses a change while the cell's skin is the one in use, so a tap can't switch that one
    // off.
    toggle->mayChange = [this](bool) { return !IsCurrent(); };
    Buy_Btn->OnInit(this, [this] { Buy(); });
    Use_Btn->OnInit(this, [this] { Use(); });
    JumpToPackBuyBtn->OnInit(this, [] { GameManager::UI->ShowUIForm("Christmas2023PackMenu"); });
  }

  void UpdateContent(int id) override {
    // Comes first because IsCurrent and Price below both look at recordID.
    recordID = id;
    node->name = std::to_string(id);
    const bool owned = Table().IsOwn(id) || GameManager::PlayerData->IsOwnTileID(id);
    toggle->interactable = owned;
    toggle->SetOnSilently(IsCurrent());
    // One of the three buttons shows at a time: Use for an owned skin, otherwise the pack's button
    // for id 1001 and Buy for the rest.
    Buy_Btn->GetNode()->SetActive(!owned && id != kSeasonalSkin);
    JumpToPackBuyBtn->GetNode()->SetActive(!owned && id == kSeasonalSkin);
    Use_Btn->GetNode()->SetActive(owned);
    useLabel->SetTerm(IsCurrent() ? "BG.In Use" : "BG.Use");
    Coin_Text->SetText(std::to_string(Price()));
    // Both labels carry the same term, "General.Theme3" for id 3, but only TileName_Text is
    // recoloured below.
    for (const Ref<GlyphonLocalize>& name : {TileName_Text, TileName1_Text}) {
      name->SetTerm(fmt::format("General.Theme{}", node->name));
    }
    TileName_Text->SetMaterialPreset(IsCurrent() ? MaterialPresetName::Text_Orange : MaterialPresetName::Shop_Purple2);
    ShowSampleTiles(TileImages, id);
  }

 private:
  /// Sold only in the seasonal pack.
  static constexpr int kSeasonalSkin = 1001;

  void Bind(Binder& bind) override {
    BIND(TileImages, toggle, Buy_Btn, Use_Btn, JumpToPackBuyBtn, TileName_Text, TileName1_Text);
    bind("Buy_Btn/Label", Coin_Text);
    bind("Use_Btn/Label", useLabel);
  }

  static const DTTileID& Table() { return *GameManager::DataTable->GetDataTable<DTTileID>(); }
  int Price() const { return Table().GetData(recordID)->TilePrice; }
  bool IsCurrent() const { return recordID == GameManager::PlayerData->TileImageIndex(); }

  void Buy() {
    // The payment has to succeed before the skin is granted. When it is refused, the shop opens
    // and nothing else changes.
    if (!GameManager::PlayerData->UseItem(TotalItemData::Coin, Price())) {
      return GameManager::UI->ShowUIForm("ShopMenuManager");
    }
    GameManager::PlayerData->BuyTileID(recordID);
    // Redraws the cell from the new ownership, which swaps Buy for Use, so the button is already
    // active when it pops up from nothing.
    UpdateContent(recordID);
    Use_Btn->body->scale = Vec2(0);
    Tween(Use_Btn->body).ScaleTo(1, 0.4f).SetEase(Ease::OutBack);
    GameManager::Firebase->RecordMessageByEvent("Theme_Tile_Buy", {{"TileId", recordID}});
    GameManager::Event->Fire(CommonEventType::Objective);
  }

  void Use() {
    GameManager::PlayerData->SetTileImageIndex(recordID);
    toggle->SetOn(true);
    GameManager::Firebase->RecordMessageByEvent("Theme_Tile_Use", {{"TileId", recordID}});
  }

  std::vector<Ref<Picture>> TileImages;
  Ref<Toggle> toggle;
  Ref<DelayButton> Buy_Btn, Use_Btn, JumpToPackBuyBtn;
  Ref<Text> Coin_Text;
  Ref<GlyphonLocalize> TileName_Text, TileName1_Text, useLabel;
  int recordID = 0;
};

PELLOR_COMPONENT(TileImageCell);

}  // namespace pellor
