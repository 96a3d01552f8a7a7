/*
 * Declares the desktop sign-in services, which keep their state in memory, so a new process starts
 * signed out.
 */
#pragma once

#include "platform/cloud/authentication.h"

/// A local test account with each provider. No password is asked and nothing leaves the machine.
namespace pellor {

class DesktopGoogleSignIn final : public GoogleSignInService {
 public:
  void SignIn(Owner owner, ResultCallback<std::string> done) override;
};

class DesktopFacebook final : public FacebookService {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(Owner owner, const std::string& appId, const std::string& clientToken, OutcomeCallback done) override;
  void ActivateApp() override;
  bool IsLoggedIn() const override { return loggedIn; }
  void LogInWithReadPermissions(Owner owner, const std::vector<std::string>& permissions,
                                ResultCallback<std::string> done) override;
  void LogOut() override { loggedIn = false; }

 private:
  // Set by a successful Init; logins fail without it.
  bool initialized = false;
  // Follows the latest login answer; LogOut clears it but leaves the cloud user alone.
  bool loggedIn = false;
};

class DesktopCloudAuth final : public CloudAuth {
 public:
  std::optional<CloudUser> CurrentUser() const override { return user; }
  void SignInWithCredential(Owner owner, const Credential& credential, ResultCallback<CloudUser> done) override;
  void SignOut() override;

 private:
  // Empty while nobody is signed in. CurrentUser gives out a copy, so callers do not see later
  // changes in it.
  std::optional<CloudUser> user;
};

}  // namespace pellor
