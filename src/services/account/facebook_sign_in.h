#pragma once

#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/singleton.h"
#include "platform/cloud/authentication.h"

namespace pellor {

/// Logs in with Facebook, starting that service first when need be.
class FacebookSignIn final : public Object {
 public:
  static FacebookSignIn& DefaultInstance() { return Singleton<FacebookSignIn>(); }

  bool IsInit() const { return FacebookService::Instance().IsInitialized(); }
  void Init();
  void Login(std::function<void(bool)> action);
  void SignOut();
  /// For the cloud, from the last login; none before one has succeeded.
  std::optional<Credential> GetCredential() const;
  /// Gives the user's id, and nothing on failure.
  void LoginToFirebase(std::function<void(const std::string&)> action);

 private:
  void InitCallback();
  void AuthCallback(const Result<std::string>& result);

  /// The access token: never saved or logged.
  std::string authCode;
  /// Told whether the service has started.
  std::function<void(bool)> initCallback;
};

}  // namespace pellor
