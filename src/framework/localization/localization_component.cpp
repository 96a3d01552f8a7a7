/*
 * Turns the chosen language into a font, line-break rules and looked-up text. A language change
 * cancels any pending font load, defers a new one through `fontLoad`, and leaves a flag that
 * `OnUpdate` acts on once `initComplete` is set again. Lookups don't wait for the font: they read
 * a table per language, filled at its first use and kept across language changes. `SetLanguage`
 * has to come before the first `Init`, which throws while the language is `Unspecified`.
 */
#include "framework/localization/localization_component.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/shaping.h"
#include "framework/events/event_component.h"
#include "framework/localization/text_format.h"
#include "framework/ui/game_ui_component.h"
#include "platform/device/device.h"

namespace pellor {
namespace {

/// The addresses that a script's package and font have in the catalogue.
struct Script {
  std::string_view package;
  std::string_view font;
};

// Languages that share a package share its font, so Russian and Vietnamese load the same one as
// Chinese. None here means unsupported, which `CheckLanguageSupport` reports and `LoadFontVariant`
// logs.
std::optional<Script> ScriptOf(Language language) {
  switch (language) {
    using enum Language;
    case English:
    case French:
    case German:
    case Italian:
    case Polish:
    case PortuguesePortugal:
    case Spanish:
    case Turkish: return Script{"DefaultLanguage", "BANGOPRO SDF"};
    case Arabic: return Script{"ArabicLanguage", "Lalezar-Regular SDF"};
    case ChineseSimplified:
    case ChineseTraditional:
    case Russian:
    case Vietnamese: return Script{"ChineseLanguage", "SOURCEHANSANSCN-HEAVY SDF"};
    case Japanese: return Script{"JapaneseLanguage", "DelaGothicOne-Regular SDF"};
    case Korean: return Script{"KoreanLanguage", "BlackHanSans-Regular SDF"};
    case Thai: return Script{"ThaiLanguage", "Mitr-SemiBold SDF"};
    default: return std::nullopt;
  }
}

/// Japanese is written without spaces, and its lines read best broken between phrases rather than between any two
/// characters. Every other language keeps the rules common to all.
std::string_view LineBreakRulesOf(Language language) { return language == Language::Japanese ? "ja@lw=phrase" : ""; }

}  // namespace

bool LocalizationComponent::CheckLanguageSupport(Language language) { return ScriptOf(language).has_value(); }

Language LocalizationComponent::SystemLanguage() {
  const std::string name = Device::Instance().SystemLanguage();
  // The device's "Chinese" and "Portuguese" don't say which of the game's variants is meant, so
  // they are settled here before the name is parsed as an enumerator.
  if (name == "Chinese") return Language::ChineseSimplified;
  if (name == "Portuguese") return Language::PortuguesePortugal;
  return ParseEnum<Language>(name).value_or(Language::Unspecified);
}

void LocalizationComponent::SetLanguage(Language newLanguage) {
  if (newLanguage == Language::Unspecified) return Log::Error("Language is invalid.");
  const Language previous = std::exchange(language, newLanguage);
  // The first language and a repeated one stop here. Only a real change reloads the font and has
  // the UI reset.
  if (previous == newLanguage || previous == Language::Unspecified) return;
  Reset();
  Init();
  // Set after `Reset` has cleared `initComplete`, so `OnUpdate` holds the UI reset back until the
  // deferred load has run.
  loadingLanguageAsset = true;
}

bool LocalizationComponent::RecentLanguageIsEastAsianLanguage() const {
  using enum Language;
  return language == Japanese || language == Korean || language == ChineseSimplified || language == ChineseTraditional;
}

void LocalizationComponent::Init() {
  if (language == Language::Unspecified) throw std::logic_error("language is Unspecified");
  // `Reset` cancels `fontLoad`, so two changes in quick succession load a font only for the
  // second.
  Defer(fontLoad, [this] { LoadFontVariant(); });
}

void LocalizationComponent::LoadFontVariant() {
  // Set before the checks below. Even when no font is found, initialisation counts as complete and
  // `OnUpdate` can go on to reset the UI.
  initComplete = true;
  SetLineBreakRules(LineBreakRulesOf(language));
  const std::optional<Script> script = ScriptOf(language);
  if (!script) Log::Warning("{0} Language Package not match", EnumName(language));
  // From here on an early return leaves `currentFont` empty, as `Reset` left it, and fires no
  // event.
  if (!script || !Assets::KindOf(script->package)) {
    return Log::Info("Language Package {0} is not available", EnumName(language));
  }
  if (!Assets::FileOf(script->font)) {
    return Log::Info("Load Font {0} fail.Reason:it is not in the catalogue", script->font);
  }
  Log::Info("Load Font {0} success", script->font);
  currentFont = script->font;
  Fonts::SetDefault(currentFont);
  // Fired last, so a handler that asks for `CurrentFont` already gets the new one.
  GameManager::Event->Fire(LanguageChangeEventArgs{language});
}

void LocalizationComponent::OnUpdate(float, float) {
  // The order of the two tests matters: while the font is pending the exchange is not reached, so
  // the flag survives to a later frame. Once reached, it is cleared and the reset happens only
  // once.
  if (initComplete && std::exchange(loadingLanguageAsset, false)) {
    GameManager::UI->OnReset();
    GameManager::UI->OnInit();
  }
}

void LocalizationComponent::Shutdown() {
  Reset();
  language = Language::Unspecified;
}

// The term tables stay, since they are kept by language and remain right after a change.
void LocalizationComponent::Reset() {
  fontLoad.Cancel();
  currentFont.clear();
  initComplete = false;
}

const LocalizationComponent::Terms& LocalizationComponent::TermsOf(Language source) {
  // The entry is made before anything is read, so a language without a data file keeps an empty
  // table and isn't looked for again at every lookup.
  const auto [entry, isNew] = terms.try_emplace(source);
  Terms& table = entry->second;
  if (!isNew) return table;
  const std::string address = fmt::format("DefaultLanguageData/{0}", EnumName(source));
  if (Assets::KindOf(address)) {
    Log::Catching(address, [&] { Json::parse(Assets::ReadText(address).value()).get_to(table); });
  }
  return table;
}

const std::string* LocalizationComponent::GetRawString(std::string_view term) {
  if (term.empty()) {
    Log::Error("Key is invalid.");
    return nullptr;
  }
  // The current language comes first, then English. The pointer returned stays good when another
  // language is added later, because a map doesn't move its entries.
  for (const Language source : {language, Language::English}) {
    const Terms& table = TermsOf(source);
    if (const auto found = table.find(term); found != table.end()) return &found->second;
  }
  return nullptr;
}

std::string LocalizationComponent::GetString(std::string_view key) {
  if (const std::string* translation = GetRawString(key)) return *translation;
  Log::Missing("term", key);
  return std::string(key);
}

std::string LocalizationComponent::GetString(std::string_view key, const std::vector<std::string>& arguments) {
  const std::string* raw = GetRawString(key);
  // The plain overload looks the key up again, in order to report it missing and return it as the
  // text.
  if (!raw) return GetString(key);
  // With "{[n]} coins[i2p_One]a coin" in English, a first argument of "1" picks the section "a
  // coin", while "5" finds no Plural section and gives "5 coins". When the first argument is no
  // whole number, the text is used uncut.
  const std::optional<int> count = arguments.empty() ? std::nullopt : ParseNumber<int>(arguments.front());
  const std::string translation = count ? CutToPluralForm(*raw, PluralForm(language, *count)) : *raw;
  try {
    return FormatPositional(translation, arguments);
  } catch (const std::invalid_argument& failure) {
    // A translation whose placeholders don't match the arguments shows up on screen with its key
    // and the reason, instead of throwing at the caller.
    return fmt::format("<Error>{0},{1},{2}", key, translation, failure.what());
  }
}

}  // namespace pellor
