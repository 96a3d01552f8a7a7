/*
 * Feeds one ImGui context from the engine's input, runs `onGui` in it during Update, and turns the
 * resulting triangles into quads for the draw list. Touches and keys are only queued by their
 * callbacks; FeedInput hands them over before NewFrame reads them. Draw replays what the latest
 * Update rendered. ImGui's y axis points down from the top left corner, so the pointer, the covers
 * and the drawing all go through ToLocal.
 */
#include "engine/debug/imgui_layer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/unicode.h"

namespace pellor {

PELLOR_COMPONENT(ImGuiLayer);

namespace {

constexpr float kLineHeight = 48;
constexpr float kStyleScale = 3;
constexpr float kShortestFrame = 1e-4f;
/// Keeps neighbours apart in the smaller mipmaps.
constexpr int kGlyphPadding = 4;

Vec2 ToVec2(ImVec2 point) { return {point.x, point.y}; }

MeshVertex ToMeshVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {ToVec2(vertex.pos), ToVec2(vertex.uv), {color.x, color.y, color.z, color.w}};
}

}  // namespace

ImGuiLayer::ImGuiLayer() : context(nullptr, ImGui::DestroyContext) {
  // Filled in ascending order, which the binary search in AddCharacters relies on.
  for (char32_t character = ' '; character <= 0xff; ++character) characters += character;
}

ImGuiLayer::~ImGuiLayer() = default;

void ImGuiLayer::AddCharacters(std::string_view utf8) {
  for (char32_t character : DecodeUtf8(utf8)) {
    const auto place = std::ranges::lower_bound(characters, character);
    const bool known = place != characters.end() && *place == character;
    // Code points beyond ImGui's maximum are skipped, since BuildFont narrows them to ImWchar.
    if (known || character < ' ' || character > IM_UNICODE_CODEPOINT_MAX) continue;
    characters.insert(place, character);
    fontStale = true;
  }
}

void ImGuiLayer::OnEnable() {
  // Made once and kept while disabled, so windows keep their state when the layer is enabled
  // again.
  if (!context) CreateContext();
  Input& input = Input::Instance();
  input.onKey.Add(listening, [this](Key key) { keys.push_back(key); });
  input.onWheel.Add(listening, [this](float notches) { context->IO.MouseWheel += notches; });
  input.onText.Add(listening, [this](const std::string& typed) {
    if (!context->IO.WantTextInput) return;
    // Comes before the text is handed over, so that the next BuildFont includes glyphs for what
    // was typed.
    AddCharacters(typed);
    context->IO.AddInputCharactersUTF8(typed.c_str());
  });
}

void ImGuiLayer::OnDisable() {
  listening.Cancel();
  typing.Cancel();
  // Leaves a single release queued, so a press cut off by disabling does not stay held when the
  // layer runs again.
  touches = {{{}, false}};
  if (covers) covers->DestroyChildren();
}

void ImGuiLayer::OnPointerDown(const PointerEvent& event) { touches.push_back({event.position, true}); }

void ImGuiLayer::OnPointerUp(const PointerEvent& event) { touches.push_back({event.position, false}); }

void ImGuiLayer::CreateContext() {
  context.reset(ImGui::CreateContext());
  ImGuiIO& io = context->IO;
  // Without a file name ImGui neither loads nor saves window settings.
  io.IniFilename = nullptr;
  // The mapped values are indices into `KeysDown`, which FeedInput sets by the same `Key` numbers.
  io.KeyMap[ImGuiKey_Escape] = static_cast<int>(Key::Back);
  io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::Enter);
  io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
  // Set before the scaling, which turns this 4 into 12.
  context->Style.WindowRounding = context->Style.FrameRounding = 4;
  context->Style.ScaleAllSizes(kStyleScale);
  covers = node->CreateChild("Windows");
  covers->Stretch();
}

void ImGuiLayer::BuildFont() {
  std::map<const Font*, std::vector<ImWchar>> ranges;
  for (char32_t character : characters) {
    const bool isControl = character >= 0x7f && character < 0xa0;
    if (const Font* font = isControl ? nullptr : Fonts::Having(character)) {
      // ImGui takes ranges as pairs of first and last, so a single character is entered twice. The
      // list ends with the 0 that `add` appends.
      ranges[font].insert(ranges[font].end(), 2, static_cast<ImWchar>(character));
    }
  }

  ImFontAtlas& atlas = *context->IO.Fonts;
  atlas.Clear();
  atlas.TexGlyphPadding = kGlyphPadding;
  ImFontConfig config;
  config.OversampleH = 1;
  const auto add = [&](const Font* font) {
    ranges[font].push_back(0);
    // ImGui keeps the pointer to the ranges until the atlas is built, so `ranges` must outlive the
    // GetTexDataAsAlpha8 call below.
    atlas.AddFontFromFileTTF(font->File().c_str(), kLineHeight, &config, ranges[font].data());
    config.MergeMode = true;
  };
  // The first font sets the baseline for those merged into it.
  const Font* latin = Fonts::Having(' ');
  if (latin) add(latin);
  for (const auto& [font, range] : ranges) {
    if (font != latin) add(font);
  }

  Bitmap bitmap;
  unsigned char* coverage = nullptr;
  // This call also builds the atlas, so the fonts must all have been added by now.
  atlas.GetTexDataAsAlpha8(&coverage, &bitmap.size.x, &bitmap.size.y);
  for (uint8_t alpha : std::span(coverage, bitmap.size.x * bitmap.size.y))
    bitmap.bytes.insert(bitmap.bytes.end(), 4, alpha);
  fontTexture = Texture::FromBitmap(std::move(bitmap));
  // Frees the font file data but keeps the glyphs. A later rebuild starts from `Clear` and loads
  // the files again.
  atlas.ClearInputData();
}

void ImGuiLayer::FeedInput() {
  ImGuiIO& io = context->IO;
  io.DisplaySize = {std::max(node->Size().x, 0.0f), std::max(node->Size().y, 0.0f)};
  // ImGui asserts that time moves forward, so a tick of 0 seconds is passed on as 0.0001.
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);

  Vec2 pointer = Input::Instance().PointerPosition();
  if (!touches.empty()) {
    // A queued touch brings its own position, since the pointer may have moved on by the time its
    // turn comes.
    pointer = touches.front().position;
    io.MouseDown[ImGuiMouseButton_Left] = touches.front().down;
    touches.pop_front();
  }
  // A node scaled to zero has no inverse; the default Affine then stands in.
  const Vec2 place = (node->ToCanvas() * ToLocal()).Inverse().value_or(Affine()).Apply(pointer);
  io.MousePos = {place.x, place.y};

  // A key must be seen up before it counts as pressed again.
  if (std::ranges::count(io.KeysDown, true) > 0) {
    // Two queued taps therefore take three frames to show: down, up, down.
    std::ranges::fill(io.KeysDown, false);
  } else if (!keys.empty()) {
    io.KeysDown[static_cast<int>(keys.front())] = true;
    keys.pop_front();
  }
}

void ImGuiLayer::Update() {
  ImGui::SetCurrentContext(context.get());
  // Must happen before NewFrame, which locks the atlas until the frame ends.
  if (std::exchange(fontStale, false)) BuildFont();
  FeedInput();
  ImGui::NewFrame();
  if (onGui) Log::Catching("Building a debug window", onGui);
  // If `onGui` throws partway, windows it began are still open. They are closed here, because
  // Render would otherwise assert on them.
  ImGui::ErrorCheckEndFrameRecover(nullptr);
  ImGui::Render();

  // When `onGui` has disabled this layer, OnDisable has already removed the covers and cancelled
  // the typing, and the steps below would bring them back.
  if (!Running()) return;
  CoverWindows();
  if (context->IO.WantTextInput) {
    Input::Instance().typing = typing;
  } else {
    typing.Cancel();
  }
}

// Lays a touch-catching child node over each active, visible window that accepts the mouse. Covers
// are reused by index and carry no link to a particular window; with three covers and two windows
// left, the last cover is destroyed.
void ImGuiLayer::CoverWindows() {
  int count = 0;
  for (const ImGuiWindow* window : context->Windows) {
    if (!window->Active || window->Hidden || window->Flags & ImGuiWindowFlags_NoMouseInputs) continue;
    Node* cover = count < covers->ChildCount() ? covers->Child(count) : covers->CreateChild("Window");
    const Rect area = ToLocal().Bounds({ToVec2(window->OuterRectClipped.Min), ToVec2(window->OuterRectClipped.Max)});
    cover->catchesTouches = true;
    cover->sizeDelta = area.Size();
    // The position is an offset from the centre of this node's rectangle.
    cover->anchoredPosition = area.Center() - node->LocalRect().Center();
    ++count;
  }
  while (covers->ChildCount() > count) covers->Child(count)->Destroy();
}

// Moves the origin to the top left corner and flips y: with that corner at (-50, 100), ImGui's
// (10, 20) becomes (-40, 80).
Affine ImGuiLayer::ToLocal() const { return {{1, 0}, {0, -1}, node->LocalRect().At({0, 1})}; }

void ImGuiLayer::Draw(DrawList& list, const Placement& placement) {
  // The texture appears in the first Update, and before that ImGui has no draw data to read.
  if (!fontTexture) return;
  ImGui::SetCurrentContext(context.get());
  const ImDrawData& frame = *ImGui::GetDrawData();
  const Affine toCanvas = placement.toCanvas * ToLocal();
  const Rect outerClip = list.Clip();
  for (const ImDrawList* part : std::span(frame.CmdLists, frame.CmdListsCount)) {
    for (const ImDrawCmd& command : part->CmdBuffer) {
      const auto corner = [&](unsigned index) {
        return ToMeshVertex(part->VtxBuffer[part->IdxBuffer[command.IdxOffset + index]]);
      };
      triangles.clear();
      for (unsigned index = 0; index < command.ElemCount; index += 3) {
        // A triangle becomes a quad whose last corner is repeated, so its second half has no area.
        triangles.push_back({corner(index), corner(index + 1), corner(index + 2), corner(index + 2)});
      }
      const ImVec4& clip = command.ClipRect;
      // ImGui's clip rectangle can only narrow the one already in force, so windows stay inside
      // any clip set by the caller.
      list.SetClip(outerClip.Intersect(toCanvas.Bounds({{clip.x, clip.y}, {clip.z, clip.w}})));
      list.Add(fontTexture.get(), triangles, toCanvas, WithAlpha(color, color.a * placement.alpha));
    }
  }
  list.SetClip(outerClip);
}

}  // namespace pellor
