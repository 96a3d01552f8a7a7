#pragma once

#include "engine/ui/picture.h"
#include "league/model/person_rank_data.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/labels/name_panel_manager.h"

namespace pellor {

/// Draws one player of a ranking: place, avatar, name, score and prize.
class PersonRankPanelManager final : public Component {
 public:
  static constexpr int kRankOfData = -1;

  /// `index` is the place to show. The medal and the prize follow the data's rank regardless.
  void InitPanel(const PersonRankData& data, int index = kRankOfData);
  void UpdatePanel(int rank);
  void UpdateScore(int score);
  void OnReset();

  void SetHead(int avatar, bool isSelf);
  void SetRankImg(int rank);
  void SetChest(int rank);
  void SetCup();

 private:
  void Bind(Binder& bind) override;

  Ref<Text> rankText, scoreText, coinText;
  Ref<NamePanelManager> nameText;
  Ref<Picture> head, rankImg, chest, cup;
  Ref<DelayButton> rewardButton, arrowButton;
  Ref<Node> upImg, coinImg;
};

}  // namespace pellor
