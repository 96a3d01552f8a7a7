#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/outcome.h"

/// Signing in takes two steps: a provider vouches for the player with a token, and the cloud turns that into a user.
/// Tokens stay in memory and out of the log.
namespace pellor {

class GoogleSignInService {
 public:
  struct Configuration {
    std::string webClientId;
    bool requestIdToken = true;
  };

  static GoogleSignInService& Instance();

  virtual ~GoogleSignInService() = default;

  /// Gives the account's id token. Needs a `configuration`.
  virtual void SignIn(Owner owner, ResultCallback<std::string> done) = 0;

  std::optional<Configuration> configuration;
};

class FacebookService {
 public:
  static FacebookService& Instance();

  virtual ~FacebookService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(Owner owner, const std::string& appId, const std::string& clientToken, OutcomeCallback done) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  /// Gives the access token.
  virtual void LogInWithReadPermissions(Owner owner, const std::vector<std::string>& permissions,
                                        ResultCallback<std::string> done) = 0;
  virtual void LogOut() = 0;
};

struct Credential {
  enum class Provider { Google, Facebook };

  Provider provider;
  std::string token;
};

struct CloudUser {
  std::string userId;
  std::string displayName;

  bool operator==(const CloudUser&) const = default;
};

class CloudAuth {
 public:
  static CloudAuth& Instance();

  virtual ~CloudAuth() = default;

  virtual std::optional<CloudUser> CurrentUser() const = 0;
  virtual void SignInWithCredential(Owner owner, const Credential& credential, ResultCallback<CloudUser> done) = 0;
  virtual void SignOut() = 0;

  /// After a sign-in or sign-out.
  Signal<> onStateChanged;
};

}  // namespace pellor
