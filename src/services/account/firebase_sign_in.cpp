// The cloud component's sign-in. It lies here, away from the rest, because it alone needs the player's data.

#include "engine/core/log.h"
#include "platform/settings.h"
#include "player/data/player_data_component.h"
#include "services/account/facebook_sign_in.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

using Answer = std::function<void(bool)>;

Answer WhileAlive(Owner owner, Answer callback) {
  return Guarded(std::move(owner), [callback = std::move(callback)](bool signedIn) { Invoke(callback, signedIn); });
}

void LogGoogleFailure(const Outcome& outcome) {
  if (outcome.Canceled()) return Log::Info("Sign In Canceled");
  Log::Info("Sign In Faulted");
  Log::Error("Firebase Auth Task Error {0}", outcome.error);
}

void LogFacebookFailure(const Outcome& outcome) {
  if (outcome.Canceled()) return Log::Info("SignInWithCredentialAsync was canceled.");
  Log::Info("SignInWithCredentialAsync encountered an error: {0}", outcome.error);
}

void Remember(const CloudUser& user, Credential::Provider provider) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  player.SetLoginSdkName(EnumName(provider));
  if (player.UserName().empty()) player.SetUserName(user.displayName);
  // The id goes last, because setting it is what saves the record: set first, it would save before the provider,
  // which only changes in memory, and a player who already had a name would lose the provider at the next launch.
  player.SetUserID(user.userId);
  Log::Info("User signed in successfully: {0} ({1})", user.displayName, user.userId);
}

void SignInToCloud(Owner owner, const Credential& credential, void (*logFailure)(const Outcome&), Answer answer) {
  CloudAuth::Instance().SignInWithCredential(
      std::move(owner), credential,
      [provider = credential.provider, logFailure, answer](const Result<CloudUser>& user) {
        user.Done() ? Remember(user.value, provider) : logFailure(user);
        answer(user.Done());
      });
}

}  // namespace

void FirebaseComponent::SigninWithGoogle(Owner owner, Answer callback) {
  InitAuth();
  GoogleSignInService& google = GoogleSignInService::Instance();
  if (!google.configuration) {
    google.configuration = {Settings::Instance().GetString("sign_in.web_client_id", "placeholder-web-client-id")};
  }
  google.SignIn(this, [this, answer = WhileAlive(owner, callback)](const Result<std::string>& idToken) {
    if (idToken.Faulted()) Log::Error("GoogleSignIn ERROR {0}", idToken.error);
    if (!idToken.Done()) return answer(false);
    SignInToCloud(this, {Credential::Provider::Google, idToken.value}, LogGoogleFailure, answer);
  });
}

void FirebaseComponent::SigninWithFacebook(Owner owner, Answer callback) {
  InitAuth();
  FacebookSignIn::DefaultInstance().Login(Guarded(this, [this, answer = WhileAlive(owner, callback)](bool loggedIn) {
    const std::optional<Credential> credential = FacebookSignIn::DefaultInstance().GetCredential();
    if (!loggedIn || !credential) return answer(false);
    SignInToCloud(this, *credential, LogFacebookFailure, answer);
  }));
}

void FirebaseComponent::SignOut() {
  Log::Info("sign out");
  PlayerDataComponent& player = *GameManager::PlayerData;
  player.SetUserID("");
  player.SetLoginSdkName("");
  player.SetUserName("");
  if (isInitAuth) CloudAuth::Instance().SignOut();
}

}  // namespace pellor
