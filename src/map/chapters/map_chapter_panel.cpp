/*
 * Sets up a paged list of chapters, jumps to the player's current one and keeps the title in step
 * with the page in view. The background loads on its own scope, separate from the opening's. Both
 * ways out, the home button and the shop's callback, lead through GoHome.
 */
#include <numeric>

#include "engine/assets/assets.h"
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
    // ChapterCell emits this from UpdatePosition as its page nears the middle, so scrolling sets
    // the title without a tap. It is hooked up before the list is filled and moved, so that the
    // first page can report too.
    pages->OnCellClicked(opening, [this](int index) { Chapter_Text->SetParameterValue("{0}", index + 1); });
    std::vector<int> chapters(player.MaxChapter());
    // Chapters count from 1 and pages from 0: a maximum of 3 gives 1, 2, 3, and chapter 3 is page
    // 2.
    std::iota(chapters.begin(), chapters.end(), 1);
    pages->UpdateData(std::move(chapters));
    pages->JumpTo(player.CurChapter() - 1);

    Home_Btn->OnInit(opening, [this] { GoHome(); });
    Shop_Btn->OnInit(
        opening, [this] { GameManager::UI->ShowUIForm("ShopMenuManager", opening, [this](UIForm&) { GoHome(); }); });
    ShowBackground(BackgroundAddress(player.BGImageIndex()));
    CenterForm::OnInit(userData);
  }

  /// A new picture comes in from dark and nearly clear; the one already shown stays as it is.
  void ShowBackground(const std::string& address) {
    if (BG_RawImage->sprite && BG_RawImage->sprite->name == address) return;
    // Drops an earlier request, so that a late picture can't replace the newer one.
    backgroundLoad.Cancel();
    BG_RawImage->color = Color(0.1f, 0.1f, 0.1f, 0.1f);
    Assets::LoadSpriteAsync(backgroundLoad, address, [this](Sprite picture) {
      // A failed load keeps the old sprite but still fades to white, or the background would stay
      // dark.
      if (picture) BG_RawImage->sprite = std::move(picture);
      Tween(BG_RawImage).ColorTo(kWhite, 0.2f).OwnedBy(backgroundLoad);
    });
  }

  // Hides from the callback, once the map's form has been shown.
  void GoHome() {
    GameManager::UI->ShowUIForm<MapTopPanelManager>(opening, [this](MapTopPanelManager&) { Hide(); });
  }

  Ref<LoopScrollView> pages;
  Ref<DelayButton> Home_Btn, Shop_Btn;
  Ref<GlyphonLocalize> Chapter_Text;
  Ref<Picture> BG_RawImage;
  /// Kept across openings, as the picture is.
  Scope backgroundLoad;
};

PELLOR_COMPONENT(MapChapterPanel);

}  // namespace pellor
