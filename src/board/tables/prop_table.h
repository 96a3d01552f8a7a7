#pragma once

#include <string>
#include <vector>

#include "framework/data/table_fields.h"

/// A record of the props. The board does not consult it: what it goes by is in board/props/prop_catalogue.h.
namespace pellor {

struct PropData {
  int ID = 0;
  std::string Prop, PropID;
  int PropUnlockLevel = 0;
  int PropPrice = 0;
  TABLE_FIELDS(ID, Prop, PropID, PropUnlockLevel, PropPrice)
};

struct DTPropID {
  std::vector<PropData> PropDatas;
  TABLE_FIELDS(PropDatas)
};

}  // namespace pellor
