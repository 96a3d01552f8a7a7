/*
 * Animates a changing number by letting the digits that differ shrink into place over the old
 * text. An invisible copy of the text is laid out only to learn where the new digits belong.
 * TextNumChange compares the old and new strings and starts a Bloom for each difference, and the
 * visible text follows shortly before the digits land. Finished digit nodes go to `spareDigits`
 * for the next change.
 */
#include "widgets/effects/counter_bloom.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(CounterBloom);

void CounterBloom::Bind(Binder& bind) {
  BIND(outputText, markText, charText, maxSize, punchTime, scaleEase);
  charText->GetNode()->SetActive(false);
  markText->GetNode()->alpha = 0;
  markText->modifyGlyphs = [this](std::span<GlyphQuad> glyphs) {
    digitCenters.clear();
    for (const GlyphQuad& glyph : glyphs) digitCenters.push_back(glyph.origin.x);
  };
}

void CounterBloom::OnInit(int startNum) {
  shown = std::to_string(startNum);
  outputText->SetText(shown);
  markText->SetText(shown);
}

void CounterBloom::TextNumChange(int targetNum) {
  const std::string before = std::exchange(shown, std::to_string(targetNum));
  markText->SetText(shown);
  // Lays the text out now, so that `digitCenters` holds the new number's positions before the loop
  // reads them.
  markText->Rebuild();
  for (size_t index = 0; index < std::min(shown.size(), digitCenters.size()); ++index) {
    // Digits are compared from the left: 120 to 125 blooms only the last, while 99 to 100 blooms
    // all three.
    if (index < before.size() && before[index] == shown[index]) continue;
    Bloom(shown[index],
          markText->GetNode()->ToCanvas().Apply({digitCenters[index], markText->TextBounds().Center().y}));
  }
  // Reads `shown` when it fires, so after two quick changes the earlier timer already shows the
  // later number.
  Delay(this, punchTime - 0.1f, [this] { outputText->SetText(shown); });
}

void CounterBloom::Bloom(char digit, Vec2 canvasPosition) {
  if (spareDigits.empty())
    spareDigits.emplace_back(charText->GetNode()->Clone(charText->GetNode()->Parent())->GetComponent<Text>());
  const Ref<Text> text = spareDigits.back();
  // A digit in flight is off the list, so an overlapping change cannot take it. OnComplete puts it
  // back.
  spareDigits.pop_back();

  Node* copy = text->GetNode();
  text->SetText({&digit, 1});
  copy->SetActive(true);
  copy->SetCanvasPosition(canvasPosition);
  copy->alpha = 0;
  copy->scale = Vec2(maxSize);
  Tween(copy).FadeTo(1, punchTime - 0.05f);
  Tween(copy).ScaleTo(1, punchTime).SetEase(scaleEase).OnComplete(this, [this, text] {
    text->GetNode()->SetActive(false);
    spareDigits.push_back(text);
  });
}

}  // namespace pellor
