/*
 * Answers sign-in requests on the desktop with made-up tokens and users instead of contacting a
 * provider. Google and Facebook logins each end in a token from TokenOf, and the cloud login
 * accepts a credential only if its token is that same text for its provider. A request with
 * missing preconditions still goes through the usual answering call, and its fault reaches the
 * caller through `done`.
 */
#include "platform/cloud/desktop_authentication.h"

#include <fmt/format.h>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "platform/settings.h"
#include "platform/stand_in/behaviour.h"

namespace pellor {
namespace {

using Provider = Credential::Provider;

std::string_view NameOf(Provider provider) { return provider == Provider::Google ? "google" : "facebook"; }
std::string TokenOf(Provider provider) { return fmt::format("test-token-{}", NameOf(provider)); }

/// A request that was not properly made fails, whatever the setting says.
Outcome Requiring(bool condition, const char* error, const Outcome& outcome) {
  // The missing precondition wins over the outcome, so even a cancelled request then reports the
  // fault.
  return condition ? outcome : Outcome::Fault(error);
}

Result<std::string> TokenResult(const Outcome& outcome, Provider provider) {
  return {outcome, outcome.Done() ? TokenOf(provider) : ""};
}

}  // namespace

void DesktopGoogleSignIn::SignIn(Owner owner, ResultCallback<std::string> done) {
  const bool configured = configuration && configuration->requestIdToken && !configuration->webClientId.empty();
  AnswerThroughSheet(
      owner, "sign_in.google", StandInSheet::GoogleSignIn, Outcome::Cancel(),
      [configured, done](const Outcome& outcome) {
        Invoke(done, TokenResult(Requiring(configured, "No web client id is set.", outcome), Provider::Google));
      });
}

void DesktopFacebook::Init(Owner owner, const std::string& appId, const std::string& clientToken,
                           OutcomeCallback done) {
  const bool configured = !appId.empty() && !clientToken.empty();
  AnswerAsSet(owner, "sign_in.facebook_init", Reach::Local, [this, configured, done](const Outcome& asSet) {
    const Outcome outcome = Requiring(configured, "No application id or client token is set.", asSet);
    // Kept once set: a later Init that fails does not undo an earlier success.
    initialized |= outcome.Done();
    Invoke(done, outcome);
  });
}

void DesktopFacebook::ActivateApp() { Log::Debug("The sign-in provider was told that the game is active."); }

void DesktopFacebook::LogInWithReadPermissions(Owner owner, const std::vector<std::string>&,
                                               ResultCallback<std::string> done) {
  AnswerThroughSheet(owner, "sign_in.facebook", StandInSheet::FacebookSignIn, Outcome::Cancel(),
                     [this, done](const Outcome& asSet) {
                       // Read when the answer arrives, so an Init that finishes while the login is
                       // pending still counts.
                       const Outcome outcome = Requiring(initialized, "The provider is not initialised.", asSet);
                       // A failed or cancelled login also ends an earlier one.
                       loggedIn = outcome.Done();
                       Invoke(done, TokenResult(outcome, Provider::Facebook));
                     });
}

void DesktopCloudAuth::SignInWithCredential(Owner owner, const Credential& credential, ResultCallback<CloudUser> done) {
  AnswerAsSet(owner, "sign_in.cloud", Reach::Remote, [this, credential, done](const Outcome& asSet) {
    Result<CloudUser> result{
        Requiring(credential.token == TokenOf(credential.provider), "The credential is not valid.", asSet)};
    if (result.Done()) {
      const Settings& settings = Settings::Instance();
      result.value.userId = settings.GetString("sign_in.user_id", fmt::format("test-{}", NameOf(credential.provider)));
      result.value.displayName = settings.GetString("sign_in.display_name", "Test Player");
      // The user is stored before the signal, so listeners that ask CurrentUser see the new one. A
      // failed request leaves the old user in place.
      user = result.value;
      onStateChanged.Emit();
    }
    Invoke(done, result);
  });
}

void DesktopCloudAuth::SignOut() {
  // Clears the user before the signal, and stays silent when nobody was signed in.
  if (std::exchange(user, std::nullopt)) onStateChanged.Emit();
}

}  // namespace pellor
