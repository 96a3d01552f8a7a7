#pragma once

#include "player/data/base_model.h"

namespace pellor {

struct PlayerLoginData {
  std::optional<std::string> UserID;
  std::optional<std::string> UserName;
  std::optional<std::string> LoginSdkName;

  SAVED_MEMBERS(UserID, UserName, LoginSdkName)
};

/// The account that the player signed in with. A null or empty id means signed out.
class PlayerLoginModel final : public BaseModel<PlayerLoginModel, PlayerLoginData> {
 public:
  void SetUserID(std::string_view id) { Store(Data.UserID, std::string(id)); }
  void SetUserName(std::string_view name) { Store(Data.UserName, std::string(name)); }
};

}  // namespace pellor
