#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "player/items/total_item_data.h"

namespace pellor {

/// A small widget for one reward. This base keeps what is shown and tracks the picture's load; subclasses draw.
class ItemSlot : public Component {
 public:
  virtual void OnInit(const TotalItemData& type, int num);
  virtual void OnInit(std::vector<TotalItemData> types, std::vector<int> nums);
  virtual void OnReset();
  /// Also drops the picture's load.
  virtual void OnRelease();
  void OnShow() { node->SetActive(true); }
  void OnHide() { node->SetActive(false); }
  /// False while the picture is loading.
  bool CheckInitComplete() const { return !loadingPicture; }

  bool IsInit() const { return isInit; }
  int ItemCount() const { return static_cast<int>(itemTypeArray.size()); }
  /// The first item and its count.
  TotalItemData ItemType() const;
  int ItemNum() const { return itemNumArray.empty() ? 0 : itemNumArray.front(); }
  const std::vector<TotalItemData>& ItemTypeArray() const { return itemTypeArray; }
  const std::vector<int>& ItemNumArray() const { return itemNumArray; }

  /// Slots without a count run this when their picture has arrived.
  Action OnInitCompleteAction;

 protected:
  void Bind(Binder& bind) override;
  /// Sets `itemImage` from the item atlas in a later frame, in place of any earlier load.
  void LoadPicture(const std::string& key, Action onArrived = {});
  void LoadPictureIfChanged(const std::string& key, Action onArrived = {});

  /// A layout gives those that its slot draws with.
  Ref<Picture> itemImage;
  Ref<Text> itemNumText;

 private:
  std::vector<TotalItemData> itemTypeArray;
  std::vector<int> itemNumArray;
  bool isInit = false;
  std::string currentRewardSpriteKey;
  Scope pictureLoad;
  bool loadingPicture = false;
};

/// "1500" for coins and "x3" for the rest. The picture takes its sprite's size, so layouts scale it.
class PromptItemSlot final : public ItemSlot {
 public:
  using ItemSlot::OnInit;
  void OnInit(const TotalItemData& type, int num) override;
};

/// "+3". The picture takes its sprite's size.
class AddItemSlot final : public ItemSlot {
 public:
  using ItemSlot::OnInit;
  void OnInit(const TotalItemData& type, int num) override;
};

/// Only the picture, at the layout's size.
class NormalItemSlot : public ItemSlot {
 public:
  using ItemSlot::OnInit;
  void OnInit(const TotalItemData& type, int num) override;
};

/// Only the picture, with effects that each fill switches off.
class BoostItemSlot final : public NormalItemSlot {
 public:
  using ItemSlot::OnInit;
  void OnInit(const TotalItemData& type, int num) override;

  Ref<Node> bgEffect, trailEffect;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
