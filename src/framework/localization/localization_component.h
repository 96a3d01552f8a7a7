#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "framework/localization/language.h"

namespace pellor {

/// Fired when the font of the current language is ready.
struct LanguageChangeEventArgs {
  Language NewLanguage = Language::Unspecified;
};

/// The game's language, its font, and the text of each term ("Common.OK") in it.
class LocalizationComponent final : public KestrumModule {
 public:
  static bool CheckLanguageSupport(Language language);
  /// The device's language; `Unspecified` for one that is unknown.
  static Language SystemLanguage();

  Language GetLanguage() const { return language; }
  /// The first call only stores it, for `Init`. Later ones change the language on the spot: labels follow once the font
  /// is ready, and then every open form is reset.
  void SetLanguage(Language newLanguage);
  bool RecentLanguageIsEastAsianLanguage() const;
  /// The font's address; empty until it is ready.
  const std::string& CurrentFont() const { return currentFont; }

  void Init();
  bool CheckInitComplete() const { return initComplete; }

  /// In English when the language lacks the term. A term that English lacks too is reported, and stands for itself.
  std::string GetString(std::string_view key);
  /// With its placeholders filled in. A whole number as the first argument picks the plural form.
  std::string GetString(std::string_view key, const std::vector<std::string>& arguments);
  bool HasRawString(std::string_view term) { return GetRawString(term) != nullptr; }
  /// Null for an unknown term.
  const std::string* GetRawString(std::string_view term);

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  using Terms = std::map<std::string, std::string, std::less<>>;

  const Terms& TermsOf(Language source);
  void LoadFontVariant();
  void Reset();

  Language language = Language::Unspecified;
  std::map<Language, Terms> terms;
  std::string currentFont;
  Scope fontLoad;
  bool initComplete = false;
  bool loadingLanguageAsset = false;
};

}  // namespace pellor
