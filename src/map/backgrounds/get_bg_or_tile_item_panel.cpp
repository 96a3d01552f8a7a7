/*
 * Presents a background or tile skin where its reward icon stood. A background's icon spins and is
 * swapped for the thumbnail, while a skin's icon only pulses; the buttons appear when either
 * routine ends. The answer then sends the prize flying through the base class's FlyAway, to the
 * level button when it is used, or to the background button or the collect icon when it is kept.
 */
#include <spdlog/spdlog.h>

#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "map/backgrounds/background_table.h"
#include "map/backgrounds/grant_popup.h"
#include "map/home/map_top_panel_manager.h"
#include "player/data/player_data_component.h"
#include "player/items/item_display.h"
#include "player/rewards/icons/fly_reward.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

/// Takes over the icon of a background or tile skin from a reward panel. Its user data is that `Ref<FlyReward>`.
class GetBGOrTileItemPanel final : public GrantPopup {
  // Whole turns, so the thumbnail ends its spin facing the player.
  static constexpr float kFiveTurns = 1800;

  void Bind(Binder& bind) override {
    GrantPopup::Bind(bind);
    BIND(blackBg, titleForNewBg, titleForNewTile, effectBehindBg, effectBehindItem, startEffect, inputItemParent,
         inputItemImage, stage);
  }

  void OnInit(const UserData& userData) override {
    GrantPopup::OnInit(userData);
    // Without an icon the panel presents whatever item it already holds, at the stage's present
    // place.
    const Ref<FlyReward> icon = userData.Or(Ref<FlyReward>());
    if (icon) {
      totalItemDataCache = icon->RewardType();
      stage->SetWorldPosition(icon->GetNode()->WorldPosition());
    }
    inputItemImage->sprite = nullptr;
    VantorUtility::LoadGeneralSpriteAsync(opening, VantorUtility::GetRewardSpriteKey(totalItemDataCache),
                                          [this, icon](Sprite picture) {
                                            inputItemImage->sprite = std::move(picture);
                                            // The reward's own icon goes only when this picture
                                            // takes its place, so the prize does not blink out
                                            // while loading.
                                            if (icon) icon->OnHide();
                                          });
    if (IsBackground()) BG_Image->sprite = BGSmallUtil::GetSprite(totalItemDataCache.RefID);
    titleForNewBg->SetActive(IsBackground());
    titleForNewTile->SetActive(!IsBackground());
    blackBg->alpha = 1;
    // An earlier showing may have left this node turned, shrunk and hidden, and the base class
    // restores only BG_Parent.
    Restore(*inputItemParent);
    // Has to follow the base OnInit, which switches BG_Parent on. Hiding the buttons keeps the
    // player from answering before the entrance is over.
    for (const Ref<Node>& part : {BG_Parent, Btn_Trans, effectBehindBg, effectBehindItem, startEffect})
      part->SetActive(false);
    Launch(opening, IsBackground() ? SpinIntoThumbnail() : Pulse());
  }

  Routine SpinIntoThumbnail() {
    // This spin gathers speed and the next one loses it, so the swap between the two pictures
    // falls where the turning is fastest.
    co_await Tween(inputItemParent).YawTo(kFiveTurns, 1).SetEase(Ease::InQuart).OwnedBy(opening);
    inputItemParent->SetActive(false);
    for (const Ref<Node>& part : {BG_Parent, effectBehindBg, startEffect}) part->SetActive(true);
    co_await Tween(BG_Parent).YawTo(-kFiveTurns, 1).SetEase(Ease::OutQuart).OwnedBy(opening);
    startEffect->SetActive(false);
    Btn_Trans->SetActive(true);
  }

  Routine Pulse() {
    Motion pulse = Tween(inputItemParent).ScaleThrough({{1.1f, 0.15f}, {0.95f, 0.15f, Ease::InQuad}, {1, 0.15f}});
    co_await pulse.OwnedBy(opening);
    effectBehindItem->SetActive(true);
    Btn_Trans->SetActive(true);
  }

  void Use() override {
    if (totalItemDataCache.Type() == TotalItemType::Item_TileID) {
      GameManager::PlayerData->SetTileImageIndex(totalItemDataCache.RefID);
    } else if (IsBackground()) {
      // A skin is saved at once, but a background is only announced: the main background form
      // dissolves to it and saves it when that is done.
      GameManager::Event->Fire(CommonEventType::UseBGSmall, totalItemDataCache.RefID);
    }
    SoundExtension::PlayAudio(SoundType::SFX_UseBG);
    if (const auto* home = GameManager::UI->GetUIForm<MapTopPanelManager>()) {
      return LeaveFor(home->GetLevelBtnTrans(), 0.2f);
    }
    spdlog::error("Not Implemented");
    Hide();
  }

  void Collect() override {
    const auto* home = GameManager::UI->GetUIForm<MapTopPanelManager>();
    // When the home screen is not on view, the prize flies to the popup's own collect icon, which
    // FlyAway reveals for that case.
    LeaveFor(home && home->GetNode()->ActiveInHierarchy() ? home->GetChangeBGBtnTrans() : Collect_Icon.Get(), 0.95f);
  }

  void LeaveFor(Node* target, float punch) {
    effectBehindBg->SetActive(false);
    effectBehindItem->SetActive(false);
    Tween(blackBg).FadeTo(0.01f, 0.2f).OwnedBy(opening);
    Launch(opening, FlyAway({IsBackground() ? BG_Parent : inputItemParent, target, 0.4f, Ease::InQuad, punch}));
  }

  bool IsBackground() const { return totalItemDataCache.Type() == TotalItemType::Item_BgID; }

  Ref<Node> blackBg, titleForNewBg, titleForNewTile, effectBehindBg, effectBehindItem, startEffect, inputItemParent;
  /// Holds both prizes and their effects, where the reward's icon stood.
  Ref<Node> stage;
  Ref<Picture> inputItemImage;
  // Copied from the icon, because the answer still needs it after the icon has been told to hide.
  TotalItemData totalItemDataCache;
};

PELLOR_COMPONENT(GetBGOrTileItemPanel);

}  // namespace pellor
