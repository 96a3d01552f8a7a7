#pragma once

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "events/clover/collect_clover_table.h"
#include "widgets/lists/scroll_column.h"

/// One task in the clover menu: its row in the list, and the pooled widget that draws it.
namespace pellor {

class MapTaskMenu;

class MapTaskColumn final : public Component {
 public:
  void OnInit(const CollectCloverTaskDatas& task, MapTaskMenu* menu);
  void OnRelease() { button->onClick.Clear(); }

 private:
  void Bind(Binder& bind) override;
  void InitIndexArea(int current);
  void InitRewardArea(int current);
  void OnClick();

  Ref<Node> barBg_Start, barBg_Center, barBg_End;
  /// Done, current and still to come.
  Ref<Node> indexBg1, indexBg2, indexBg3;
  /// Plain and current.
  Ref<Node> rewardBg1, rewardBg2;
  Ref<Picture> rewardImage;
  Ref<Text> indexText, rewardText;
  Ref<Node> lockImage, tickImage;
  Ref<Button> button;

  CollectCloverTaskDatas data;
  Ref<MapTaskMenu> mapTaskMenu;
};

class MapTaskScrollColumn final : public PooledColumn {
 public:
  MapTaskScrollColumn(ScrollArea* area, CollectCloverTaskDatas data, MapTaskMenu* menu);
  void Refresh() override {}

 private:
  void OnSpawn() override { instance->GetComponent<MapTaskColumn>()->OnInit(data, mapTaskMenu); }
  void OnUnspawn() override { instance->GetComponent<MapTaskColumn>()->OnRelease(); }

  CollectCloverTaskDatas data;
  MapTaskMenu* mapTaskMenu;
};

}  // namespace pellor
