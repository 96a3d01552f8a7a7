#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include "drive/driver.h"
#include "drive/survey.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/shaping.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "support/test_environment.h"

/// Opens every form of the catalogue with its sample data on each screen shape and in each language, and checks the
/// laid-out tree for what a player would see as a fault: text cut short, broken where its language allows no break or
/// off the screen, labels or controls that overlap, a picture over a label, a control hidden under another or pushed
/// out of its panel, a list row cut by more than the list's edge, and a short label ending on a lonely word. A node
/// that is meant to overlap says so in its layout with `mayOverlap`.
namespace pellor {
namespace {

/// Canvas units that two boxes may share, or a text may stick out, before it shows.
constexpr float kTolerance = 4;
constexpr float kMostHidden = 0.25f;
/// A picture fainter than this hides nothing.
constexpr float kFaintAlpha = 0.1f;
/// Of a line's height, what its letters leave clear above and below them.
constexpr float kLineRoom = 0.125f;
/// Of a row's width, how much a thing drawn over it must cover to read as cutting it, and to hide a cut.
constexpr float kRowCut = 0.5f;
constexpr float kCutHidden = 0.9f;
/// How far a header, a frame or an awning may reach over a list's edge.
constexpr float kEdgeBand = 120;
/// Below this many characters a label is short enough to balance by eye.
constexpr int kShortLabel = 40;
constexpr int kProbesAcross = 6;
/// Long enough for a popup's opening to finish.
constexpr float kSettleSeconds = 1.5f;
/// Long enough for a long climb up a list to end.
constexpr float kMostRestSeconds = 30;
constexpr float kRestStep = 1;

struct Shape {
  std::string_view name;
  glm::ivec2 size;
};

constexpr Shape kShapes[] = {{"1080x1920", {1080, 1920}}, {"1080x2520", {1080, 2520}}, {"1536x2048", {1536, 2048}}};

std::vector<std::string> Languages() {
  std::vector<std::string> languages;
  for (const auto& entry : std::filesystem::directory_iterator(SourceDirectory() / "assets/text")) {
    if (entry.is_directory()) languages.push_back(entry.path().filename());
  }
  std::ranges::sort(languages);
  return languages;
}

/// `PELLOR_LINT_FORMS="A B"` checks only those.
std::vector<std::string> Catalogue() {
  const TemporaryDirectory profile;
  auto forms = Driver({.dataDirectory = profile.Path()}).Execute("catalogue")["forms"].get<std::vector<std::string>>();
  if (const char* chosen = std::getenv("PELLOR_LINT_FORMS")) {
    const std::vector<std::string_view> only = Split(chosen, ' ');
    std::erase_if(forms, [&](const std::string& form) { return std::ranges::find(only, form) == only.end(); });
  }
  return forms;
}

/// Sanitized builds run several times slower, so each form is opened once, in a language and shape that turn with it.
constexpr bool kSlice =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#else
    false;
#endif

bool MayOverlap(const Node* node) {
  for (; node; node = node->Parent()) {
    if (node->mayOverlap) return true;
  }
  return false;
}

bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 shared = a.Intersect(b).Size();
  return shared.x > kTolerance && shared.y > kTolerance;
}

bool StandsOut(const Rect& inner, const Rect& outer) {
  return inner.min.x < outer.min.x - kTolerance || inner.min.y < outer.min.y - kTolerance ||
         inner.max.x > outer.max.x + kTolerance || inner.max.y > outer.max.y + kTolerance;
}

/// A node as it lies on the screen, in canvas units.
struct Seen {
  Node* node;
  Rect box;
  /// What of it shows, inside the areas that clip it.
  Rect shown;
  bool clipped;
  /// Its place in the drawing order.
  int order = 0;
};

/// What a form shows, each kind in drawing order; a form nested in another takes its own.
struct FormSurvey {
  VisibleForm form;
  /// Whether wholly clipped away or not: a label may lie wholly off the screen, a control wholly out of its panel.
  std::vector<Seen> labels, controls, pictures;
  /// Each list, and the rows of its content.
  std::vector<std::pair<Seen, std::vector<Seen>>> lists;
  /// Every node seen, for finding one's panel.
  std::map<const Node*, Seen> nodes;
};

const VisibleForm* OwnerOf(const Node& node, const std::vector<VisibleForm>& forms) {
  const VisibleForm* owner = nullptr;
  for (const VisibleForm& form : forms) {
    if (node.IsWithin(form.node) && (!owner || form.node->IsWithin(owner->node))) owner = &form;
  }
  return owner;
}

/// Topmost last.
std::vector<FormSurvey> TakeSurvey() {
  const std::vector<VisibleForm> forms = VisibleForms();
  std::vector<FormSurvey> survey;
  for (const VisibleForm& form : forms) survey.push_back({.form = form});
  const Rect screen = Screen::Canvas();
  int order = 0;
  Scene::Instance().ForEachVisible([&](Node& node, const Placement& placement, const Rect& clip) {
    const VisibleForm* owner = OwnerOf(node, forms);
    if (!owner) return;
    FormSurvey& seen = survey[owner - forms.data()];
    const bool clipped = clip.min.x > screen.min.x + kTolerance || clip.min.y > screen.min.y + kTolerance ||
                         clip.max.x < screen.max.x - kTolerance || clip.max.y < screen.max.y - kTolerance;
    const auto of = [&](const Rect& box) { return Seen{&node, box, box.Intersect(clip), clipped, order++}; };
    const Seen whole = of(placement.toCanvas.Bounds(placement.rect));
    seen.nodes.emplace(&node, whole);
    if (auto* text = node.GetComponent<Text>(); text && text->Enabled() && !Trim(text->GetText()).empty()) {
      seen.labels.push_back(of(placement.toCanvas.Bounds(text->TextBounds())));
    }
    const auto* control = node.GetComponent<Control>();
    if (control && control->Enabled() && control->interactable && node.catchesTouches) seen.controls.push_back(whole);
    if (auto* picture = node.GetComponent<Picture>(); picture && picture->Enabled() &&
                                                      (picture->sprite || picture->solid) &&
                                                      placement.alpha * picture->color.a > kFaintAlpha) {
      seen.pictures.push_back(whole);
    }
    if (auto* list = node.GetComponent<ScrollView>(); list && list->Enabled() && list->content) {
      std::vector<Seen> rows;
      for (Node* row : list->content->Children()) rows.push_back({row});
      seen.lists.push_back({whole, std::move(rows)});
    }
  });
  // A row is seen after its list.
  for (FormSurvey& form : survey) {
    for (auto& [list, rows] : form.lists) {
      std::erase_if(rows, [&](Seen& row) {
        const auto found = form.nodes.find(row.node);
        if (found == form.nodes.end() || found->second.shown.Empty()) return true;
        row = found->second;
        return false;
      });
    }
  }
  return survey;
}

/// Only what shows.
std::vector<Seen> Showing(const std::vector<Seen>& all) {
  std::vector<Seen> showing;
  std::ranges::copy_if(all, std::back_inserter(showing), [](const Seen& seen) { return !seen.shown.Empty(); });
  return showing;
}

/// What keeps touches from a control: the share of it covered, and the node that covers the most.
struct Cover {
  float share = 0;
  const Node* by = nullptr;
};

Cover CoverOf(const Seen& control) {
  std::map<const Node*, int> covering;
  int probes = 0;
  for (int across = 0; across < kProbesAcross; ++across) {
    for (int up = 0; up < kProbesAcross; ++up) {
      const Vec2 point = control.shown.At((Vec2(across, up) + 0.5f) / static_cast<float>(kProbesAcross));
      const Node* hit = Scene::Instance().HitTest(point);
      if (!hit) continue;
      ++probes;
      if (!hit->IsWithin(control.node) && !MayOverlap(hit)) ++covering[hit];
    }
  }
  Cover cover;
  int most = 0, hidden = 0;
  for (const auto& [node, count] : covering) {
    hidden += count;
    if (count > most) most = count, cover.by = node;
  }
  if (probes) cover.share = static_cast<float>(hidden) / static_cast<float>(probes);
  return cover;
}

/// The panel that a control stands on: the nearest sliced picture that holds it or that fills one of its holders and
/// is drawn before it.
const Seen* PanelOf(const Seen& control, const FormSurvey& form) {
  const auto panel = [&](const Node* node) -> const Seen* {
    const auto* picture = node->GetComponent<Picture>();
    const auto seen = form.nodes.find(node);
    const bool plate = picture && picture->sprite && picture->sprite->slice != Insets();
    return plate && seen != form.nodes.end() && seen->second.order < control.order ? &seen->second : nullptr;
  };
  for (const Node* holder = control.node->Parent(); holder && holder != form.form.node->Parent();
       holder = holder->Parent()) {
    if (const Seen* own = panel(holder)) return own;
    const auto held = form.nodes.find(holder);
    for (const Node* sibling : holder->Children()) {
      if (control.node->IsWithin(sibling)) break;
      const Seen* plate = panel(sibling);
      if (!plate || held == form.nodes.end()) continue;
      if (!StandsOut(held->second.box, plate->box) && !StandsOut(plate->box, held->second.box)) return plate;
    }
  }
  return nullptr;
}

float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

/// Around the pixels of a picture's sprite that are not clear.
Rect InkOf(const Seen& picture) {
  const auto* sprite = picture.node->GetComponent<Picture>()->sprite.get();
  if (!sprite || sprite->drawn.empty()) return picture.box;
  Rect drawn = sprite->drawn.front();
  for (const Rect& part : sprite->drawn) drawn = {glm::min(drawn.min, part.min), glm::max(drawn.max, part.max)};
  return {picture.box.At(drawn.min), picture.box.At(drawn.max)};
}

/// A control anchored to an edge or a corner of what holds it sits on that rim by design, as a close button does.
bool OnRim(const Node& node) {
  return node.anchorMin == node.anchorMax && (node.anchorMin.x != 0.5f || node.anchorMin.y != 0.5f);
}

/// The rules that break lines in a language, as an ICU locale.
std::string LineBreakLocale(std::string_view language) { return language == "Japanese" ? "ja@lw=phrase" : ""; }

/// Where a line of a label begins though its language allows no break there: the characters around it, or empty.
std::string BadLineBreak(Text& text, UBreakIterator* breaker) {
  const std::vector<StyledCharacter> characters = CharactersOf(text.GetText(), text.format);
  std::u16string utf16;
  std::vector<int> offsets;
  for (const StyledCharacter& character : characters) {
    offsets.push_back(static_cast<int>(utf16.size()));
    if (U_IS_BMP(character.code)) {
      utf16 += static_cast<char16_t>(character.code);
    } else {
      utf16 += {U16_LEAD(character.code), U16_TRAIL(character.code)};
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(breaker, utf16.data(), static_cast<int>(utf16.size()), &status);
  for (const int start : text.LineStarts()) {
    if (start <= 0 || start >= static_cast<int>(characters.size()) || characters[start - 1].code == '\n') continue;
    if (ubrk_isBoundary(breaker, offsets[start])) continue;
    std::u32string around;
    for (int index = std::max(start - 4, 0); index < std::min<int>(start + 4, characters.size()); ++index) {
      if (index == start) around += U'|';
      around += characters[index].code;
    }
    return EncodeUtf8(around);
  }
  return "";
}

class LayoutLint {
 public:
  void Check(const std::string& form, const std::string& language, const Shape& shape) {
    const TemporaryDirectory profile;
    Driver driver({.dataDirectory = profile.Path(), .size = shape.size, .language = language});
    const Json shown = driver.Execute("show " + form);
    std::vector<std::string> found;
    UErrorCode status = U_ZERO_ERROR;
    breaker.adoptInstead(ubrk_open(UBRK_LINE, LineBreakLocale(language).c_str(), nullptr, 0, &status));
    if (!shown["ok"]) {
      found.push_back(form + ": cannot be shown: " + shown["error"].get<std::string>());
    } else {
      driver.Wait(kSettleSeconds);
      found = Inspect();
      // A row that climbs a list passes over others on its way: what counts is where things come to rest.
      for (float waited = 0; !found.empty() && waited < kMostRestSeconds; waited += kRestStep) {
        driver.Wait(kRestStep);
        found = Inspect();
      }
    }
    for (const std::string& fault : found) faults[fault].insert(fmt::format("{} {}", language, shape.name));
  }

  /// One line for each fault, with every language and shape where it shows.
  std::string Report() const {
    std::string report;
    for (const auto& [fault, where] : faults) {
      report += fmt::format("{}\n    in {}\n", fault, fmt::join(where, ", "));
    }
    return report;
  }

  size_t Count() const { return faults.size(); }
  /// Labels looked at, so that a survey that found nothing cannot pass for a clean one.
  size_t LabelsLookedAt() const { return seen; }

 private:
  using Note = std::function<void(const std::string&)>;

  /// The faults on the screen now, each beginning with its form.
  std::vector<std::string> Inspect() {
    std::vector<std::string> found;
    const std::vector<FormSurvey> survey = TakeSurvey();
    for (const FormSurvey& form : survey) {
      const Note note = [&](const std::string& fault) { found.push_back(form.form.className + ": " + fault); };
      const std::vector<Seen> labels = Showing(form.labels), controls = Showing(form.controls);
      seen += labels.size();
      InspectLabels(form.labels, note);
      InspectOverlaps(labels, "labels overlap", note);
      InspectOverlaps(controls, "controls overlap", note);
      InspectPicturesOverLabels(labels, Showing(form.pictures), note);
      InspectPanels(form, note);
      InspectLists(form, note);
    }
    if (!survey.empty()) {
      for (const Seen& control : Showing(survey.back().controls)) {
        if (MayOverlap(control.node)) continue;
        if (const Cover cover = CoverOf(control); cover.share > kMostHidden) {
          found.push_back(fmt::format("{}: control more than a quarter hidden: {} under {}",
                                      survey.back().form.className, Name(control), cover.by->Path()));
        }
      }
    }
    return found;
  }

  void InspectLabels(const std::vector<Seen>& labels, const Note& note) {
    const Rect screen = Screen::Canvas();
    for (const Seen& label : labels) {
      auto* text = label.node->GetComponent<Text>();
      if (label.shown.Empty()) {
        // Wholly outside an area that clips it, as a row scrolled out of its list, it is hidden by design.
        if (!label.clipped && label.box.Intersect(screen).Empty()) note("label wholly off the screen: " + Name(label));
        continue;
      }
      if (text->IsCut()) note("text too big for its box: " + Name(label));
      if (!label.clipped && StandsOut(label.box, screen)) note("text leaves the screen: " + Name(label));
      if (text->CharacterCount() < kShortLabel && text->EndsOnLonelyWord()) {
        note("a lonely word on the last line: " + Name(label));
      }
      if (const std::string where = text->IsCut() ? "" : BadLineBreak(*text, breaker.getAlias()); !where.empty()) {
        note(fmt::format("a line breaks where its language allows no break, at \"{}\": {}", where, Name(label)));
      }
    }
  }

  static void InspectOverlaps(const std::vector<Seen>& seen, std::string_view what, const Note& note) {
    for (size_t a = 0; a < seen.size(); ++a) {
      for (size_t b = a + 1; b < seen.size(); ++b) {
        if (Unrelated(seen[a], seen[b]) && Overlap(seen[a].shown, seen[b].shown)) {
          note(fmt::format("{}: {} and {}", what, Name(seen[a]), Name(seen[b])));
        }
      }
    }
  }

  /// Goes by where each draws: a line's letters keep clear of the top and bottom of its height, and a picture's
  /// sprite may have see-through room round its pixels.
  static void InspectPicturesOverLabels(const std::vector<Seen>& labels, const std::vector<Seen>& pictures,
                                        const Note& note) {
    for (const Seen& label : labels) {
      auto* text = label.node->GetComponent<Text>();
      const float lineHeight = label.box.Size().y / static_cast<float>(std::max(text->LineCount(), 1));
      const Rect letters = label.shown.Inset({0, lineHeight * kLineRoom, 0, lineHeight * kLineRoom});
      for (const Seen& picture : pictures) {
        if (picture.order < label.order || !Unrelated(label, picture)) continue;
        if (Overlap(letters, InkOf(picture).Intersect(picture.shown))) {
          note(fmt::format("a picture over a label: {} over {}", Name(picture), Name(label)));
        }
      }
    }
  }

  /// A control wholly out of its panel, or half out unless it sits on the rim of what holds it.
  static void InspectPanels(const FormSurvey& form, const Note& note) {
    for (const Seen& control : form.controls) {
      // One that an area clips, as a list, shows only what lies in it, and nothing when scrolled away.
      const Rect& box = control.clipped ? control.shown : control.box;
      const Seen* panel = MayOverlap(control.node) || box.Empty() ? nullptr : PanelOf(control, form);
      if (!panel) continue;
      const float inside = AreaOf(box.Intersect(panel->box)) / std::max(AreaOf(box), 1.0f);
      if (inside == 0 || (inside <= 0.5f && !OnRim(*control.node))) {
        note(fmt::format("control {} out of its panel: {} on {}", inside == 0 ? "wholly" : "half", Name(control),
                         panel->node->Path()));
      }
    }
  }

  /// A row of a list may be cut by the list's edge, and by what lies over that edge from outside, but not by the band
  /// that the list leaves clear inside it (its `clipInset`) unless something hides the cut, nor by anything drawn
  /// across it.
  static void InspectLists(const FormSurvey& form, const Note& note) {
    const std::vector<Seen> pictures = Showing(form.pictures), labels = Showing(form.labels);
    for (const auto& [list, rows] : form.lists) {
      for (const Seen& row : rows) {
        const auto across = [&](const Seen& other, const Rect& part, float share) {
          if (other.order < row.order || other.node->IsWithin(list.node)) return false;
          const Vec2 shared = part.Intersect(other.shown).Size();
          return shared.y > kTolerance && shared.x > part.Size().x * share;
        };
        const auto overEdge = [&](const Seen& other) {
          const Rect& edge = list.shown;
          const Rect inside = other.shown.Intersect(edge);
          return (other.shown.max.y >= edge.max.y - kTolerance && inside.Size().y <= kEdgeBand) ||
                 (other.shown.min.y <= edge.min.y + kTolerance && inside.Size().y <= kEdgeBand);
        };
        for (const std::vector<Seen>* kind : {&pictures, &labels}) {
          for (const Seen& other : *kind) {
            if (across(other, row.shown, kRowCut) && !MayOverlap(other.node) && !overEdge(other)) {
              note(fmt::format("a list row cut: {} by {}", Name(row), Name(other)));
            }
          }
        }
        const Rect whole = row.box.Intersect(list.shown);
        for (const float cut : {row.shown.max.y, row.shown.min.y}) {
          const bool inside = cut < whole.max.y - kTolerance && cut > whole.min.y + kTolerance;
          const Rect line{{row.shown.min.x, cut - kTolerance}, {row.shown.max.x, cut + kTolerance}};
          if (inside &&
              std::ranges::none_of(pictures, [&](const Seen& other) { return across(other, line, kCutHidden); })) {
            note(fmt::format("a list row cut inside the list's edge: {}", Name(row)));
          }
        }
      }
    }
  }

  static bool Unrelated(const Seen& a, const Seen& b) {
    return !a.node->IsWithin(b.node) && !b.node->IsWithin(a.node) && !MayOverlap(a.node) && !MayOverlap(b.node);
  }

  static std::string Name(const Seen& seen) {
    const auto* text = seen.node->GetComponent<Text>();
    return text ? fmt::format("{} \"{}\"", seen.node->Path(), text->GetText()) : seen.node->Path();
  }

  std::map<std::string, std::set<std::string>> faults;
  size_t seen = 0;
  /// By the rules of the language being checked.
  icu::LocalUBreakIteratorPointer breaker;
};

class LayoutLintTest : public testing::TestWithParam<std::string> {};

TEST_P(LayoutLintTest, EveryFormLooksRight) {
  Log::SetPrintLevel(LogLevel::Fatal);
  const std::vector<std::string> languages = Languages();
  const size_t language = std::ranges::find(languages, GetParam()) - languages.begin();
  const std::vector<std::string> forms = Catalogue();
  LayoutLint lint;
  for (size_t index = 0; index < forms.size(); ++index) {
    if (kSlice && index % languages.size() != language) continue;
    for (size_t shape = 0; shape < std::size(kShapes); ++shape) {
      if (kSlice && (index / languages.size() + language) % std::size(kShapes) != shape) continue;
      lint.Check(forms[index], GetParam(), kShapes[shape]);
    }
  }
  EXPECT_GT(lint.LabelsLookedAt(), forms.size() / (kSlice ? languages.size() : 1));
  EXPECT_EQ(lint.Count(), 0u) << lint.Report();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LayoutLintTest, testing::ValuesIn(Languages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace pellor
