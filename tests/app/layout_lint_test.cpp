#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "drive/driver.h"
#include "drive/survey.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "support/test_environment.h"

/// Opens every form of the catalogue with its sample data on each screen shape and in each language, and checks the
/// laid-out tree for what a player would see as a fault: text cut short or off the screen, labels or controls that
/// overlap, a control hidden under another, and a short label ending on a lonely word. A node that is meant to overlap
/// says so in its layout with `mayOverlap`.
namespace pellor {
namespace {

/// Canvas units that two boxes may share, or a text may stick out, before it shows.
constexpr float kTolerance = 4;
constexpr float kMostHidden = 0.25f;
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

/// A label or a control as it lies on the screen, in canvas units.
struct Seen {
  Node* node;
  Rect box;
  /// What of it shows, inside the areas that clip it.
  Rect shown;
  bool clipped;
};

struct Survey {
  /// The forms, topmost last, each with its nodes in drawing order; a form nested in another takes its own.
  std::vector<std::pair<VisibleForm, std::vector<Seen>>> labels, controls;
};

const VisibleForm* OwnerOf(const Node& node, const std::vector<VisibleForm>& forms) {
  const VisibleForm* owner = nullptr;
  for (const VisibleForm& form : forms) {
    if (node.IsWithin(form.node) && (!owner || form.node->IsWithin(owner->node))) owner = &form;
  }
  return owner;
}

Survey TakeSurvey() {
  const std::vector<VisibleForm> forms = VisibleForms();
  Survey survey;
  for (const VisibleForm& form : forms) {
    survey.labels.push_back({form, {}});
    survey.controls.push_back({form, {}});
  }
  const Rect screen = Screen::Canvas();
  Scene::Instance().ForEachVisible([&](Node& node, const Placement& placement, const Rect& clip) {
    const VisibleForm* owner = OwnerOf(node, forms);
    if (!owner) return;
    const size_t index = owner - forms.data();
    const bool clipped = clip.min.x > screen.min.x + kTolerance || clip.min.y > screen.min.y + kTolerance ||
                         clip.max.x < screen.max.x - kTolerance || clip.max.y < screen.max.y - kTolerance;
    if (auto* text = node.GetComponent<Text>(); text && text->Enabled() && !Trim(text->GetText()).empty()) {
      const Rect box = placement.toCanvas.Bounds(text->TextBounds());
      if (!box.Intersect(clip).Empty())
        survey.labels[index].second.push_back({&node, box, box.Intersect(clip), clipped});
    }
    const auto* control = node.GetComponent<Control>();
    if (control && control->Enabled() && control->interactable && node.catchesTouches) {
      const Rect box = placement.toCanvas.Bounds(placement.rect);
      if (!box.Intersect(clip).Empty()) {
        survey.controls[index].second.push_back({&node, box, box.Intersect(clip), clipped});
      }
    }
  });
  return survey;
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

class LayoutLint {
 public:
  void Check(const std::string& form, const std::string& language, const Shape& shape) {
    const TemporaryDirectory profile;
    Driver driver({.dataDirectory = profile.Path(), .size = shape.size, .language = language});
    const Json shown = driver.Execute("show " + form);
    std::vector<std::string> found;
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
  /// The faults on the screen now, each beginning with its form.
  std::vector<std::string> Inspect() {
    std::vector<std::string> found;
    const auto note = [&](const std::string& form, const std::string& fault) { found.push_back(form + ": " + fault); };
    const Survey survey = TakeSurvey();
    for (const auto& [owner, labels] : survey.labels) {
      seen += labels.size();
      InspectLabels(labels, [&](const std::string& fault) { note(owner.className, fault); });
    }
    for (const auto& [owner, controls] : survey.controls) {
      for (size_t a = 0; a < controls.size(); ++a) {
        for (size_t b = a + 1; b < controls.size(); ++b) {
          if (Unrelated(controls[a], controls[b]) && Overlap(controls[a].shown, controls[b].shown)) {
            note(owner.className, fmt::format("controls overlap: {} and {}", Name(controls[a]), Name(controls[b])));
          }
        }
      }
    }
    if (!survey.controls.empty()) {
      const auto& [top, controls] = survey.controls.back();
      for (const Seen& control : controls) {
        if (MayOverlap(control.node)) continue;
        if (const Cover cover = CoverOf(control); cover.share > kMostHidden) {
          note(top.className,
               fmt::format("control more than a quarter hidden: {} under {}", Name(control), cover.by->Path()));
        }
      }
    }
    return found;
  }

  static void InspectLabels(const std::vector<Seen>& labels, const std::function<void(const std::string&)>& note) {
    const Rect screen = Screen::Canvas();
    for (const Seen& label : labels) {
      auto* text = label.node->GetComponent<Text>();
      if (text->IsCut()) note("text too big for its box: " + Name(label));
      if (!label.clipped && StandsOut(label.box, screen)) note("text leaves the screen: " + Name(label));
      if (text->CharacterCount() < kShortLabel && text->EndsOnLonelyWord()) {
        note("a lonely word on the last line: " + Name(label));
      }
    }
    for (size_t a = 0; a < labels.size(); ++a) {
      for (size_t b = a + 1; b < labels.size(); ++b) {
        if (Unrelated(labels[a], labels[b]) && Overlap(labels[a].shown, labels[b].shown)) {
          note(fmt::format("labels overlap: {} and {}", Name(labels[a]), Name(labels[b])));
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
