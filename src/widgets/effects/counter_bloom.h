#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace pellor {

/// A number whose changed digits drop into place, large and fading in.
class CounterBloom : public Component {
 public:
  void OnInit(int startNum);
  void TextNumChange(int targetNum);

 protected:
  void Bind(Binder& bind) override;

 private:
  void Bloom(char digit, Vec2 canvasPosition);

  /// `markText` is unseen and only measures; `charText` is the model of a falling digit.
  Ref<Text> outputText, markText, charText;
  float maxSize = 2;
  float punchTime = 0.2f;
  Ease scaleEase = Ease::OutQuad;
  std::string shown;
  std::vector<float> digitCenters;
  std::vector<Ref<Text>> spareDigits;
};

}  // namespace pellor
