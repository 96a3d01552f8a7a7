#include "framework/localization/glyphon_localize.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/layout/binder.h"
#include "framework/events/event_component.h"
#include "framework/localization/localization_component.h"
#include "framework/localization/text_format.h"

namespace pellor {
namespace {

std::string BreakAfterCommas(std::string text, Language language) {
  if (language == Language::Arabic) return text;
  const bool chinese = language == Language::ChineseSimplified || language == Language::ChineseTraditional;
  const std::string_view comma = chinese ? "，" : ",";
  for (size_t at = text.find(comma); at != std::string::npos; at = text.find(comma, at)) {
    at += comma.size();
    // The break takes the place of the space, which would push a centred line aside.
    text.replace(at, text[at] == ' ' ? 1 : 0, "\n");
  }
  return text;
}

}  // namespace

PELLOR_COMPONENT(GlyphonLocalize);

void GlyphonLocalize::Bind(Binder& bind) {
  target = node->GetComponent<Text>();
  if (!target) bind.Fail("GlyphonLocalize needs a Text on its node");
  BIND(term, autoLineFeed);
}

void GlyphonLocalize::OnEnable() {
  if (GameManager::Event) {
    GameManager::Event->Subscribe<LanguageChangeEventArgs>(showing, [this](const auto&) { OnLocalize(); });
  }
  OnLocalize();
}

void GlyphonLocalize::SetTerm(std::string_view newTerm) {
  if (!newTerm.empty()) term = newTerm;
  OnLocalize(true);
}

void GlyphonLocalize::SetTerm(std::string_view newTerm, std::vector<std::string> arguments) {
  parameterValues = std::move(arguments);
  parameterNames.clear();
  for (size_t index = 0; index < parameterValues.size(); ++index)
    parameterNames.push_back(fmt::format("{{{0}}}", index));
  SetTerm(newTerm);
}

void GlyphonLocalize::SetParameterValue(std::string_view name, std::string value, bool localize) {
  if (const auto known = std::ranges::find(parameterNames, name); known != parameterNames.end()) {
    parameterValues[known - parameterNames.begin()] = std::move(value);
  } else {
    parameterNames.emplace_back(name);
    parameterValues.push_back(std::move(value));
  }
  if (localize) OnLocalize();
}

void GlyphonLocalize::SetText(std::string_view text) {
  term.clear();
  target->format.rightToLeft = false;
  target->SetText(text);
}

// A preset is one look for every font, so a label keeps it across a change of language and over letters that come
// from a fallback font; there is no material to fetch for each font.
void GlyphonLocalize::SetMaterialPreset(MaterialPresetName preset) {
  if (preset != MaterialPresetName::None) target->SetPreset(EnumName(preset));
}

void GlyphonLocalize::OnLocalize(bool force) {
  LocalizationComponent* localization = GameManager::Localization.Get();
  if (term.empty() || !localization || !(force || Running())) return;
  const Language language = localization->GetLanguage();
  std::string text =
      parameterValues.empty() ? localization->GetString(term) : localization->GetString(term, parameterValues);
  // Arabic needs no separate plain copy over its outlined label: every label draws all its fills over all its outlines,
  // so the outline never shows between joined letters.
  if (language == Language::Arabic) text = DropTashkeel(text);
  target->format.rightToLeft = language == Language::Arabic;
  target->SetText(autoLineFeed && target->CountLines(text) > 1 ? BreakAfterCommas(text, language) : text);
}

}  // namespace pellor
