#include <numeric>

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/center_form.h"
#include "framework/ui/game_ui_component.h"
#include "map/backgrounds/background_table.h"
#include "map/home/map_top_panel_manager.h"
#include "player/data/player_data_component.h"
#include "widgets/lists/loop_scroll_view.h"

namespace pellor {

/// All the levels, a chapter to a page, over the player's background.
class MapChapterPanel final : public CenterForm {
  void Bind(Binder& bind) override {
    CenterForm::Bind(bind);
    BIND(pages, Home_Btn, Shop_Btn, Chapter_Text, BG_RawImage);
  }

  void OnInit(const UserData& userData) override {
    const PlayerDataComponent& player = *GameManager::PlayerData;
    pages->OnCellClicked(opening, [this](int index) { Chapter_Text->SetParameterValue("{0}", index + 1); });
    std::vector<int> chapters(player.MaxChapter());
    std::iota(chapters.begin(), chapters.end(), 1);
    pages->UpdateData(std::move(chapters));
    pages->JumpTo(player.CurChapter() - 1);

    Home_Btn->OnInit(opening, [this] { GoHome(); });
    Shop_Btn->OnInit(
        opening, [this] { GameManager::UI->ShowUIForm("ShopMenuManager", opening, [this](UIForm&) { GoHome(); }); });
    BG_RawImage->SetSprite(BackgroundAddress(player.BGImageIndex()));
    CenterForm::OnInit(userData);
  }

  void GoHome() {
    GameManager::UI->ShowUIForm<MapTopPanelManager>(opening, [this](MapTopPanelManager&) { Hide(); });
  }

  Ref<LoopScrollView> pages;
  Ref<DelayButton> Home_Btn, Shop_Btn;
  Ref<GlyphonLocalize> Chapter_Text;
  Ref<Picture> BG_RawImage;
};

PELLOR_COMPONENT(MapChapterPanel);

}  // namespace pellor
