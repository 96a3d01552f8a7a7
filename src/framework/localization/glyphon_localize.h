#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"
#include "framework/localization/material_preset_name.h"

namespace pellor {

/// Shows a term in the `Text` on its node, in the game's language, and follows a change of
/// language. Without a term it leaves the text as written. The text shrinks to its box and orders Arabic by itself.
class GlyphonLocalize final : public Component {
 public:
  Text* Target() const { return target; }
  const std::string& Term() const { return term; }

  /// An empty term keeps the present one.
  void SetTerm(std::string_view newTerm);
  /// Replaces the parameters too: `SetTerm("Game.Level {0}", {std::to_string(level)})`.
  void SetTerm(std::string_view newTerm, std::vector<std::string> arguments);
  /// Parameters fill the placeholders in the order they were first set, whatever their names.
  void SetParameterValue(std::string_view name, std::string value, bool localize = true);
  void SetParameterValue(std::string_view name, int value, bool localize = true) {
    SetParameterValue(name, std::to_string(value), localize);
  }
  /// Drops the term and shows this text as it is.
  void SetText(std::string_view text);
  void SetMaterialPreset(MaterialPresetName preset);

  void Refresh() { OnLocalize(true); }
  /// Without `force`, a label that is not showing waits until it is.
  void OnLocalize(bool force = false);
  void ForceMeshUpdate() { target->Rebuild(); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { showing.Cancel(); }

  Text* target = nullptr;
  std::string term;
  std::vector<std::string> parameterNames, parameterValues;
  /// A text that needs several lines breaks after its commas.
  bool autoLineFeed = false;
  Scope showing;
};

}  // namespace pellor
