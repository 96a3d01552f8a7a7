#pragma once

#include "engine/animation/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "engine/ui/toggle.h"
#include "map/backgrounds/background_table.h"

namespace pellor {

/// A background's thumbnail in the chooser. Switching it on chooses that background.
class BGCell : public Component {
 protected:
  void Bind(Binder& bind) override;
  /// Whether a tap may choose it. When not, this tells the player why.
  virtual bool IsCanToggle() = 0;
  virtual bool IsUnlocked() const = 0;

  void Show(int id, bool locked);
  void Choose() { toggle->SetOn(true); }

  Ref<Picture> BgImage;
  int recordID = 0;

 private:
  void OnPress();
  void OnChosen();

  Ref<Toggle> toggle;
  Ref<Node> LockObj;
  Ref<Skeleton> Ok_Anim;
};

/// The background of one chapter, which that chapter's chest unlocks.
class BGStoryCell final : public BGCell {
 public:
  void Init(int chapter);

 private:
  bool IsCanToggle() override;
  bool IsUnlocked() const override;

  int storyId = 0;
};

/// A theme's background: unlocked by level and time, and then free or for sale.
class BGImageCell final : public BGCell {
 public:
  /// `onBought` may capture only what outlives the cell.
  void Init(const BGItemData& row, Action onBought);

 private:
  void Bind(Binder& bind) override;
  bool IsCanToggle() override;
  bool IsUnlocked() const override;
  bool IsLocked() const;
  void ForceRefresh();
  void OfferToBuy();

  Ref<Node> NeedCoin;
  Ref<Text> NeedCoin_Num;
  const BGItemData* data = nullptr;
  Action refreshAction;
  bool isInit = false;
};

}  // namespace pellor
