/*
 * Wraps the Facebook service so that logging in or out can be asked for before it has started.
 * Such a request is parked in initCallback, Init starts the service, and InitCallback passes on
 * whether that worked. A successful login leaves its token in authCode, from which GetCredential
 * builds what the cloud sign-in needs.
 */
#include "services/account/facebook_sign_in.h"

#include "engine/core/log.h"
#include "platform/settings.h"

namespace pellor {
namespace {

FacebookService& Service() { return FacebookService::Instance(); }

}  // namespace

void FacebookSignIn::Init() {
  if (IsInit()) {
    Log::Debug("Already initialized, signal an app activation App Event");
    // A repeated Init only reports the activation and does not touch initCallback.
    return Service().ActivateApp();
  }
  Log::Debug("Initialize the Facebook SDK");
  const Settings& settings = Settings::Instance();
  Service().Init(this, settings.GetString("sign_in.facebook_app_id", "placeholder-app-id"),
                 settings.GetString("sign_in.facebook_client_token", "placeholder-client-token"),
                 [this](const Outcome&) { InitCallback(); });
}

void FacebookSignIn::InitCallback() {
  if (IsInit()) {
    Service().ActivateApp();
    Log::Debug("Facebook Init successful");
  } else {
    Log::Debug("Failed to Initialize the Facebook SDK");
  }
  // Runs after a failed start too, since a waiting Login owes its caller an answer.
  InvokeOnce(initCallback, IsInit());
}

void FacebookSignIn::Login(std::function<void(bool)> action) {
  if (!IsInit()) {
    // A Facebook SDK that fails to start answers the login with false, rather than leaving the loading veil up for
    // an answer that never comes.
    initCallback = [this, action](bool started) { started ? Login(action) : Invoke(action, false); };
    // Comes after initCallback is set, so the parked request is in place whenever the service
    // answers. On success it calls Login again, which then passes the check above.
    return Init();
  }
  Log::Debug("Enter FacebookInit Script Login Method");
  Service().LogInWithReadPermissions(this, {"public_profile"}, [this, action](const Result<std::string>& result) {
    if (result.Canceled()) return Invoke(action, false);
    // The token is stored before the action runs, because FirebaseComponent::SigninWithFacebook
    // reads GetCredential inside that action.
    AuthCallback(result);
    // The answer comes from the service's own state, not from the result.
    const bool loggedIn = Service().IsLoggedIn();
    Log::Debug("Enter LogInWithReadPermissions Method, FB Login Is ：{0}", loggedIn ? "True" : "False");
    Invoke(action, loggedIn);
  });
}

void FacebookSignIn::AuthCallback(const Result<std::string>& result) {
  if (result.Done()) authCode = result.value;
}

void FacebookSignIn::SignOut() {
  // Cleared before anything else, so GetCredential gives none at once, even while the service
  // still has to start.
  authCode.clear();
  if (IsInit()) return Service().LogOut();
  // The service is started just to log out; if it cannot start, only the token has been dropped.
  initCallback = [](bool started) {
    if (started) Service().LogOut();
  };
  Init();
}

std::optional<Credential> FacebookSignIn::GetCredential() const {
  if (authCode.empty()) return std::nullopt;
  return Credential{Credential::Provider::Facebook, authCode};
}

void FacebookSignIn::LoginToFirebase(std::function<void(const std::string&)> action) {
  const std::optional<Credential> credential = GetCredential();
  // The action is not called here or on a failed sign-in, so a caller must not wait for it.
  if (!credential) return Log::Debug("Facebook get credential is failed : {0}", "There is no access token.");
  Log::Debug("Auth Use Credential To Login Firebase");
  const auto onEnded = [action](const Result<CloudUser>& result) {
    if (!result.Done()) return Log::Error("Facebook Login Canceled Or Failed! Exception:{0}", result.error);
    Log::Debug("User Login is OK!");
    Log::Debug("User Login Successful : {0} ({1})", result.value.displayName, result.value.userId);
    Invoke(action, result.value.userId);
  };
  // Catches only what the call itself throws; a failure reported by the cloud arrives in onEnded
  // as a result.
  try {
    CloudAuth::Instance().SignInWithCredential(this, *credential, onEnded);
  } catch (const std::exception& failure) {
    Log::Debug(" Facebook Get Auth Error:{0}", failure.what());
  }
}

}  // namespace pellor
