/*
 * Runs the chooser: OnInit subscribes to changes of background and skin and raises the sheet, and
 * OnShow fills the preview, the sample tiles and the current tab. Both tabs go through
 * SetLoopScrollViews, which shows the list that curBtnIndex names and rebuilds it. A cell only
 * saves the choice; the preview follows through the change event. Work tied to one showing belongs
 * to the opening scope, while the preview's load and the scrolling have scopes of their own, so
 * that newer requests can replace them.
 */
#include <algorithm>
#include <optional>

#include "board/tables/tile_table.h"
#include "engine/assets/assets.h"
#include "engine/ui/scroll_view.h"
#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/center_form.h"
#include "map/backgrounds/bg_theme_cell.h"
#include "map/backgrounds/sample_tiles.h"
#include "map/backgrounds/story_bg_item.h"
#include "player/data/player_data_component.h"
#include "services/ads/ads_component.h"
#include "widgets/helpers/vantor_utility.h"
#include "widgets/lists/loop_scroll_view.h"

namespace pellor {
namespace {

constexpr int kBackgroundTab = 0, kSkinTab = 1;
constexpr int kStoryCount = 12;
constexpr float kRaisedY = -1070, kLoweredY = -2500;
constexpr int kBackgroundsPerTheme = 5;

/// Where the list of backgrounds stands to show this one, from 1 at its top to 0.
float ScrollTarget(int id, int themeCount) {
  constexpr int kLastStoryBackground = 2000;
  // Chapter backgrounds, 1001 to 2000, are shown at the top of the list; higher ids go to its
  // bottom.
  if (id > kStoryBackgroundBase) return id > kLastStoryBackground ? 0 : 1;
  // The extra one counts the story block above the themes. With 9 themes, id 7 has 7 / 5 + 1 = 2
  // blocks above it, which gives 1 - 2 / 10 = 0.8.
  const int blocksAbove = id / kBackgroundsPerTheme + 1;
  return std::clamp(1 - static_cast<float>(blocksAbove) / static_cast<float>(themeCount + 1), 0.0f, 1.0f);
}

}  // namespace

/// The chooser of backgrounds and tile skins: a sheet with a tab for each, which slides down to show the choice.
class ChangeImagePanel final : public CenterForm {
 public:
  void OnShow(const UserData& userData = {}) override {
    ShowTileImages();
    ShowBG();
    SetToggleBtns();
    CenterForm::OnShow(userData);
  }

 private:
  void Bind(Binder& bind) override {
    CenterForm::Bind(bind);
    BIND(Close_Btn, AllToggles, TileImage_LoopScrollViews, BG_Scroll, StoryBgItem, NormalBG_Parent, BG_RawImage,
         BG_DelayBtn, Root_RectTrans, RedPoint, slideArrow, samples);
    if (!samples) return;
    for (Node* tile : samples->Children()) TileImages.emplace_back(tile->Find("TileImages")->GetComponent<Picture>());
  }

  void OnInit(const UserData& userData) override {
    EventComponent& events = *GameManager::Event;
    events.Subscribe(opening, CommonEventType::ChangBGImageID, [this] { ShowBG(); });
    // A purchase or a new skin rebuilds the skin list where it stands, so that it does not jump
    // under the player's finger.
    events.Subscribe(opening, CommonEventType::BuyTileID, [this] { SetLoopScrollViews(true); });
    events.Subscribe(opening, CommonEventType::ChangeTileIconID, [this] {
      ShowTileImages();
      SetLoopScrollViews(true);
    });
    Close_Btn->OnInit(opening, [this] { Hide(); });
    BG_DelayBtn->OnInit(opening, [this] { Slide(!isOpenAinm); });
    // Set at once, without a tween, so that Slide has the sheet rise from below at each opening.
    Root_RectTrans->anchoredPosition.y = kLoweredY;
    Slide(true);
    RedPoint->SetActive(GameManager::PlayerData->IsShowChangeImageToggleRedPoint());
    BG_RawImage->color = {0, 0, 0, 1};
    CenterForm::OnInit(userData);
  }

  void OnRelease() override {
    curBtnIndex = kBackgroundTab;
    // The preview's picture is dropped below; were the id kept, ShowBG would take it for shown at
    // the next opening and load nothing.
    previewId = 0;
    previewLoad.Cancel();
    scrolling.Cancel();
    BG_RawImage->sprite = nullptr;
    PellorUtil::ClearTileSprite();
    CenterForm::OnRelease();
  }

  void Slide(bool raised) {
    isOpenAinm = raised;
    slideArrow->rotation = raised ? -90 : 90;
    // A quick second tap would otherwise leave two tweens pulling the sheet in opposite
    // directions.
    Tween(Root_RectTrans).Kill();
    // Lowered, the sheet still shows its edge above the banner ad.
    Tween(Root_RectTrans).AnchorMoveYTo(raised ? kRaisedY : kLoweredY + GameManager::Ads->BannerAdsHeight(), 1);
  }

  void ShowBG() {
    const int chosen = GameManager::PlayerData->BGImageIndex();
    // The id is noted before its picture arrives, so a repeated event for the same background does
    // not start the load again.
    if (std::exchange(previewId, chosen) == chosen) return;
    // An older picture that arrives late must not replace the newer choice.
    previewLoad.Cancel();
    Assets::LoadSpriteAsync(previewLoad, BackgroundAddress(chosen), [this](Sprite picture) {
      if (!picture) return;
      BG_RawImage->sprite = std::move(picture);
      Tween(BG_RawImage).ColorTo(kWhite, 0.05f).OwnedBy(opening);
    });
  }

  void ShowTileImages() { ShowSampleTiles(TileImages, GameManager::PlayerData->TileImageIndex()); }

  void SetToggleBtns() {
    SetLoopScrollViews(false);
    for (int tab : {kBackgroundTab, kSkinTab}) {
      // Silently, since SwitchTo would play a click and build the list a second time.
      AllToggles[tab]->SetOnSilently(tab == curBtnIndex);
      AllToggles[tab]->onValueChanged.Set(opening, [this, tab](bool on) {
        if (on) SwitchTo(tab);
      });
    }
  }

  void SwitchTo(int tab) {
    SoundExtension::PlayAudio(SoundType::SFX_Click);
    curBtnIndex = tab;
    SetLoopScrollViews(false);
    if (tab != kSkinTab) return;
    RedPoint->SetActive(false);
    // Saved as well as hidden, because OnInit reads the flag again at the next opening.
    GameManager::PlayerData->SetIsShowChangeImageToggleRedPoint(false);
  }

  void SetLoopScrollViews(bool keepPosition) {
    BG_Scroll->GetNode()->SetActive(curBtnIndex == kBackgroundTab);
    TileImage_LoopScrollViews->GetNode()->SetActive(curBtnIndex == kSkinTab);
    curBtnIndex == kSkinTab ? ShowSkins(keepPosition) : ShowBGScroll();
  }

  void ShowSkins(bool keepPosition) {
    std::vector<int> ids;
    for (const TileData& skin : GameManager::DataTable->GetDataTable<DTTileID>()->TileDataDict()) {
      ids.push_back(skin.ID);
    }
    // Found before the ids are moved into the list, which leaves nothing here to search.
    const auto chosen = std::ranges::find(ids, GameManager::PlayerData->TileImageIndex()) - ids.begin();
    TileImage_LoopScrollViews->UpdateData(std::move(ids));
    if (!keepPosition) TileImage_LoopScrollViews->JumpTo(static_cast<int>(chosen));
  }

  void ShowBGScroll() {
    StoryBgItem->Init(kStoryCount);
    const std::vector<int> themes = DTBGID::Get().Themes();
    const int themeCount = static_cast<int>(themes.size());
    VantorUtility::FillObjectWithFirstChild<BGThemeCell>(
        NormalBG_Parent.Get(), themeCount, [&](int index, BGThemeCell& block) { block.Init(themes[index]); });
    // Both a new choice of tab and a new showing come through here, and only the latest scroll may
    // run.
    scrolling.Cancel();
    Launch(scrolling, ScrollTo(GameManager::PlayerData->BGImageIndex(), themeCount));
  }

  Routine ScrollTo(int chosen, int themeCount) {
    // The blocks find their places first.
    co_await Seconds(0.1f);
    // The measured place is preferred. The estimate serves for story backgrounds, for a theme
    // without a block, and for a list too short to scroll.
    const float target = ThemeBlockInView(chosen).value_or(ScrollTarget(chosen, themeCount));
    const auto place = [this](float position) { BG_Scroll->SetVerticalPosition(position); };
    Tween(BG_Scroll).Value(BG_Scroll->NormalizedPosition().y, target, 0.2f, place).OwnedBy(scrolling);
  }

  /// The position that shows the whole block of the chosen theme, as near the top as it can, since blocks differ in
  /// height and a share of the list per block would stop halfway down a card. None for a story background.
  std::optional<float> ThemeBlockInView(int chosen) const {
    // This relies on blocks standing in id order with five ids each: 0 to 4 fall to child 0, 5 to
    // 9 to child 1.
    const int theme = chosen / kBackgroundsPerTheme;
    if (chosen > kStoryBackgroundBase || theme >= NormalBG_Parent->ChildCount()) return std::nullopt;
    const Node& content = *BG_Scroll->content;
    const float view = BG_Scroll->GetNode()->LocalRect().Size().y;
    const float travel = content.LocalRect().Size().y - view;
    // A list that fits its view has nowhere to scroll, and its travel could not serve as a
    // divisor.
    if (travel <= 0) return std::nullopt;
    const float top = content.CanvasRect().max.y;
    const Rect block = NormalBG_Parent->Child(theme)->CanvasRect();
    const float blockTop = top - block.max.y, blockBottom = top - block.min.y;
    // With a view of 1000 and content of 3000, travel is 2000. A block from 1400 to 2000 gives
    // offset 1400 and position 0.3; one that ends at 900 is visible from the top and gives 1; one
    // that starts at 2500 is held to 2000 and gives 0.
    const float offset = blockBottom <= view ? 0 : std::min(blockTop, travel);
    return 1 - offset / travel;
  }

  Ref<DelayButton> Close_Btn, BG_DelayBtn;
  std::vector<Ref<Toggle>> AllToggles;
  Ref<LoopScrollView> TileImage_LoopScrollViews;
  Ref<ScrollView> BG_Scroll;
  Ref<StoryBGItem> StoryBgItem;
  Ref<Node> NormalBG_Parent, Root_RectTrans, RedPoint, slideArrow, samples;
  Ref<Picture> BG_RawImage;
  std::vector<Ref<Picture>> TileImages;

  int curBtnIndex = kBackgroundTab;
  /// The sheet is raised.
  bool isOpenAinm = true;
  /// The background that the preview shows or is loading.
  int previewId = 0;
  Scope previewLoad, scrolling;
};

PELLOR_COMPONENT(ChangeImagePanel);

}  // namespace pellor
