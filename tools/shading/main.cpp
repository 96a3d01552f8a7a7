// Draws a number of full-window layers a frame for a while and prints the processor time a frame took, so that the
// cost of a pixel of each of the renderer's programs can be set beside that of a floor: a plain textured, blended
// picture drawn by a shader of a few lines. tools/shading.sh runs it for each and counts the pixels shaded.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <hb.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <ctime>
#include <iostream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"

namespace pellor {
namespace {

constexpr float kCanvasWidth = 1080;
// The shortest time a frame may take: a quicker one sleeps for the rest, which also bounds how
// many frames a run measures.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kFontSize = 72;
constexpr std::string_view kSample = "Match three alike to clear the board before the rack fills! 0123456789";

// Positions arrive in clip space, worked out once by the Floor constructor, so no matrix is
// applied here.
constexpr const char* kFloorVertex = R"(
attribute vec2 aPosition, aUv;
varying vec2 uv;
void main() {
  uv = aUv;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFloorFragment = R"(
precision mediump float;
uniform sampler2D picture;
uniform vec4 tint;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv) * tint; }
)";

// Counts the time of all the process's threads but not time asleep, so the delay that paces the
// frames adds nothing. Shading shows up in it only as far as the OpenGL driver does that work on
// the processor.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What a layer draws.
enum class Subject { Floor, Picture, Shared, Kept, Text, Grey, Dissolve };

/// The canvas as the game shows it: as wide as the game's, centred, and as tall as the window makes it.
Rect VisibleCanvas(glm::ivec2 pixels) {
  // A window of 540 by 960 pixels gives a canvas of 1080 by 1920, reaching from (-540, -960) to
  // (540, 960).
  const Vec2 size{kCanvasWidth, kCanvasWidth * static_cast<float>(pixels.y) / static_cast<float>(pixels.x)};
  return {-size / 2.0f, size / 2.0f};
}

/// The picture over the canvas at its own size, centred, as a backdrop is drawn.
Quad PictureQuad(const SpriteData& sprite) { return MakeQuad({-sprite.size / 2.0f, sprite.size / 2.0f}, sprite.uv); }

/// Tiles of so many backdrops by turns, each taking its part of a backdrop drawn as `PictureQuad` draws it, so that
/// they are small pieces of several textures and share calls.
std::vector<std::pair<Sprite, Quad>> Tiles(const Rect& canvas, int textures) {
  constexpr glm::ivec2 kCells{8, 14};
  std::vector<Sprite> backdrops;
  for (int index = 1; index <= textures; ++index) {
    // The names count up from BG_1001, so three textures need BG_1001, BG_1002 and BG_1003 to
    // exist.
    backdrops.push_back(Assets::LoadSprite(fmt::format("BG_{}", 1000 + index)));
    if (!backdrops.back()) throw std::runtime_error(fmt::format("There is no picture BG_{}", 1000 + index));
  }
  std::vector<std::pair<Sprite, Quad>> tiles;
  const Vec2 cell = canvas.Size() / Vec2(kCells);
  for (int row = 0; row < kCells.y; ++row) {
    for (int column = 0; column < kCells.x; ++column) {
      // Cycling through the backdrops gives neighbours in a row different textures whenever there
      // are at least two. With three, the first row runs 0, 1, 2, 0 and the second starts at 8 % 3
      // = 2.
      const Sprite& sprite = backdrops[(row * kCells.x + column) % textures];
      const Rect area{canvas.min + cell * Vec2(column, row), canvas.min + cell * Vec2(column + 1, row + 1)};
      // Where the area lies on the backdrop, as fractions across and down.
      const Vec2 low = area.min / sprite->size + 0.5f, high = area.max / sprite->size + 0.5f;
      // The fractions in low and high grow upwards while the picture's are taken downwards, so y
      // is flipped and its ends swapped: an area touching the top of the backdrop has high.y = 1,
      // which becomes 0.
      const Rect uv{sprite->uv.At({low.x, 1 - high.y}), sprite->uv.At({high.x, 1 - low.y})};
      tiles.emplace_back(sprite, MakeQuad(area, uv));
    }
  }
  return tiles;
}

/// A layer of text over the canvas, one page of glyphs at a time.
struct TextLayer {
  std::vector<std::pair<std::shared_ptr<Texture>, std::vector<Quad>>> runs;
};

// Repeats the sample letter by letter until the lines pass the bottom of the canvas. On a canvas
// 1920 high the first baseline is at 960 - 72 = 888 and the next ones follow 86.4 apart, which
// makes 22 lines.
TextLayer SetText(GlyphAtlas& atlas, const Rect& canvas) {
  const Font* font = Fonts::Find("");
  if (!font) throw std::runtime_error("No font can be opened");
  TextLayer layer;
  Vec2 pen{canvas.min.x, canvas.max.y - kFontSize};
  for (size_t index = 0; pen.y > canvas.min.y; ++index) {
    const char letter = kSample[index % kSample.size()];
    hb_codepoint_t glyph = 0;
    // Looks each character up on its own, without shaping or kerning, which suffices for a sample
    // in plain ASCII. A letter the font lacks leaves glyph 0, the font's own sign for a missing
    // one.
    hb_font_get_nominal_glyph(font->Shaper(), static_cast<hb_codepoint_t>(letter), &glyph);
    const GlyphImage image = atlas.Find(*font, glyph);
    hb_position_t advance = hb_font_get_glyph_h_advance(font->Shaper(), glyph);
    // A glyph without a page, as a space may be, adds no quad but still moves the pen.
    if (image.page) {
      // A run ends when the page changes, so letters stay in order and one page may come up in
      // several runs.
      if (layer.runs.empty() || layer.runs.back().first != image.page) layer.runs.push_back({image.page, {}});
      const Rect area{pen + image.area.min * kFontSize, pen + image.area.max * kFontSize};
      layer.runs.back().second.push_back(MakeQuad(area, image.uv));
    }
    pen.x += font->ToEms(static_cast<float>(advance)) * kFontSize;
    // Wraps once less than half a font size is left on the line, so the last letter may stick out
    // a little past the edge.
    if (pen.x > canvas.max.x - kFontSize / 2) pen = {canvas.min.x, pen.y - kFontSize * 1.2f};
  }
  return layer;
}

/// The floor, drawn straight with OpenGL into the same window: level 0 of the same picture, filtered bilinearly.
class Floor {
 public:
  // Needs a current OpenGL context, so the window must be open before a floor is made.
  Floor(const SpriteData& sprite, const Rect& canvas) {
    program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kFloorVertex}, {GL_FRAGMENT_SHADER, kFloorFragment}}) {
      const GLuint shader = glCreateShader(stage);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      // An attached shader is only marked for deletion here and stays usable by the program.
      // Compile errors are not asked for separately; they surface as a failed link below.
      glDeleteShader(shader);
    }
    // Locations take effect at linking, so they must be bound first. Draw relies on position being
    // 0 and uv being 1.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("Cannot link the floor's program");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    tintUniform = glGetUniformLocation(program, "tint");

    const Bitmap bitmap = sprite.texture->TakeBitmap();
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, without which
    // the texture would be incomplete and sample as black. OpenGL ES 2 likewise demands clamping
    // for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The same corners as the renderer's quad, in clip space.
    std::vector<float> corners;
    for (const MeshVertex& corner : PictureQuad(sprite)) {
      // Maps the canvas to -1 to 1 on both axes: with a canvas 1080 wide and centred on zero, a
      // corner at x = -540 becomes -540 * 2 / 1080 = -1. Corners of a picture larger than the
      // canvas fall outside and are clipped.
      const Vec2 clip = (corner.position - canvas.Center()) * 2.0f / canvas.Size();
      corners.insert(corners.end(), {clip.x, clip.y, corner.uv.x, corner.uv.y});
    }
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STATIC_DRAW);
  }

  // Binds and sets what it needs on each call, so it does not depend on the state in which other
  // drawing left the context.
  void Draw(int layers, const Color& tint) const {
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // An array left enabled would still be fetched for each vertex, possibly from an unrelated
    // buffer, so they are turned off before the two in use are turned on.
    for (GLuint attribute = 0; attribute < 5; ++attribute) glDisableVertexAttribArray(attribute);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    // A vertex is four floats, 16 bytes, and uv starts after the two floats of the position, at
    // byte 8.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(8));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The blend function takes colours already multiplied by their alpha, so the tint is
    // multiplied here: white at alpha 0.9 is sent as 0.9 in all four channels.
    glUniform4f(tintUniform, tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
    // Bottom left, top left, top right, bottom right, as a fan.
    for (int layer = 0; layer < layers; ++layer) glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  }

 private:
  GLuint program = 0, texture = 0, buffer = 0;
  GLint tintUniform = -1;
};

int Run(Subject subject, int layers, int textures, float seconds, float warmUp, const std::string& address) {
  // Holds the catalogue and the fonts, and outlives everything drawn from them.
  const Engine engine;
  // Loaded whatever the subject is, so the address must name a real picture even when only text or
  // tiles are drawn.
  const Sprite sprite = Assets::LoadSprite(address);
  if (!sprite) throw std::runtime_error(fmt::format("There is no picture {}", address));
  const std::unique_ptr<Window> window = Window::Open("Shading");
  // Without vertical sync, the delay at the end of the loop sets the pace.
  window->SetVerticalSync(false);
  const glm::ivec2 pixels = window->PixelSize();
  const Rect canvas = VisibleCanvas(pixels);

  std::optional<Floor> floor;
  if (subject == Subject::Floor) floor.emplace(*sprite, canvas);
  GlyphAtlas atlas;
  const TextLayer text = subject == Subject::Text ? SetText(atlas, canvas) : TextLayer{};
  const std::vector<Quad> picture{PictureQuad(*sprite)};
  const std::vector<std::pair<Sprite, Quad>> tiles =
      subject == Subject::Shared ? Tiles(canvas, textures) : decltype(tiles){};
  const Material material = subject == Subject::Grey       ? Material{.shading = Shading::Grey, .amount = 0.5f}
                            : subject == Subject::Dissolve ? Material{.shading = Shading::Dissolve, .amount = 0.3f}
                                                           : Material{};

  DrawList list;
  // A startedAt of zero means the warm-up is still running. The totals beside it grow only once it
  // is set, so they cover the same frames as the processor time.
  double startedAt = 0, overdraw = 0, sharedQuads = 0, allQuads = 0;
  int frames = 0;
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  const Uint64 begun = SDL_GetPerformanceCounter();
  for (int frame = 0;; ++frame) {
    const Uint64 frameBegun = SDL_GetPerformanceCounter();
    const float elapsed = static_cast<float>(frameBegun - begun) / static_cast<float>(ticksPerSecond);
    // The limits are in wall-clock time and checked as a frame starts: with a warm-up of 1 and 3
    // seconds to measure, frames that start from 1 up to 4 seconds count. The clock is read before
    // the first of them draws, so its whole cost is included.
    if (elapsed >= warmUp + seconds) break;
    if (elapsed >= warmUp && startedAt == 0) startedAt = ProcessSeconds();
    // Changed every frame, so that nothing is kept from the frame before, unless the kept picture is what is weighed.
    const Color tint = WithAlpha(kWhite, 0.9f + 0.05f * static_cast<float>(subject == Subject::Kept ? 0 : frame % 2));
    if (floor) {
      floor->Draw(layers, tint);
    } else {
      // With zero layers the list is still begun, ended and rendered, which gives the cost of an
      // empty frame to subtract from other results.
      list.Begin(canvas);
      for (int layer = 0; layer < layers; ++layer) {
        if (subject == Subject::Text) {
          for (const auto& [page, quads] : text.runs) list.AddField(*page, quads, {}, tint, GlyphAtlas::Edge(0));
        } else if (subject == Subject::Shared) {
          for (const auto& [tile, quad] : tiles) list.Add(tile->texture.get(), std::span(&quad, 1), {}, tint);
        } else {
          // Picture, Kept, Grey and Dissolve all end up here. Picture and Kept differ only in
          // whether the tint changes between frames, the other two only in their material.
          list.Add(sprite->texture.get(), picture, {}, tint, material);
        }
      }
      list.End();
      window->Render(list);
      if (startedAt != 0) {
        overdraw += list.Overdraw();
        for (const DrawList::Batch& batch : list.Batches())
          sharedQuads += batch.program == Program::Mixed ? batch.quadCount : 0;
        // A quad has four vertices, so this is the number of quads in the list, against which
        // those in Mixed batches are weighed.
        allQuads += static_cast<int>(list.Vertices().size() / 4);
      }
    }
    window->Present();
    // Keeps the window system from taking the window for a hung one; the events themselves are not
    // read.
    SDL_PumpEvents();
    if (startedAt != 0) ++frames;
    const float spent =
        static_cast<float>(SDL_GetPerformanceCounter() - frameBegun) / static_cast<float>(ticksPerSecond);
    // The delay is cut to whole milliseconds: after a frame of 5 ms, 11.67 ms remain and it sleeps
    // for 11. A frame over the limit goes straight on to the next.
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
  }
  const double spent = ProcessSeconds() - startedAt;
  // The floor bypasses the draw list, so its coverage is simply the number of layers. For the rest
  // it is the list's overdraw averaged over the measured frames.
  const double covered = floor ? layers : overdraw / std::max(frames, 1);
  // Prints one line of JSON, the doubled braces being fmt's escape for single ones. Both divisors
  // are kept at one or more, so a run without measured frames or quads still prints numbers.
  fmt::print(
      "{{\"frames\":{},\"cpu_ms_per_frame\":{:.4f},\"width\":{},\"height\":{},\"covered\":{:.4f},\"shared\":{:.3f}}}\n",
      frames, spent * 1000 / std::max(frames, 1), pixels.x, pixels.y, covered, sharedQuads / std::max(allQuads, 1.0));
  // A run can end without a measured frame, for instance when one slow warm-up frame outlasts the
  // whole time; the figures then mean nothing, and the exit code says so.
  return frames > 0 ? 0 : 1;
}

}  // namespace
}  // namespace pellor

int main(int argc, char** argv) {
  const std::map<std::string, pellor::Subject> subjects{
      {"floor", pellor::Subject::Floor},      {"picture", pellor::Subject::Picture},
      {"shared", pellor::Subject::Shared},    {"kept", pellor::Subject::Kept},
      {"text", pellor::Subject::Text},        {"grey", pellor::Subject::Grey},
      {"dissolve", pellor::Subject::Dissolve}};
  pellor::Subject subject = pellor::Subject::Picture;
  int layers = 4, textures = 3;
  float seconds = 3, warmUp = 1;
  std::string picture = "BG_1002";

  CLI::App app("Draws full-window layers for a while in a window, and prints the processor time a frame took.",
               "pellor-shading");
  app.add_option("subject", subject, "floor, picture, shared, kept, text, grey or dissolve")
      ->required()
      ->transform(CLI::CheckedTransformer(subjects));
  app.add_option("--layers", layers, "Drawn each frame; 0 measures what a frame costs besides")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  // Tiles takes a remainder by this number and is meant to mix textures, hence the lower limit of
  // 2; the upper one is the number of texture slots of a draw list.
  app.add_option("--textures", textures, "Shared by the tiles of a shared layer")
      ->capture_default_str()
      ->check(CLI::Range(2, pellor::DrawList::kTextureSlots));
  app.add_option("--seconds", seconds, "Measured")->capture_default_str()->check(CLI::PositiveNumber);
  app.add_option("--warm-up", warmUp, "Drawn before measuring")->capture_default_str();
  app.add_option("--picture", picture, "A baked picture's address")->capture_default_str();
  // On a bad option, or a request for help, this prints the message and returns from main.
  CLI11_PARSE(app, argc, argv);

  pellor::Log::SetPrintLevel(pellor::LogLevel::Warning);
  try {
    return pellor::Run(subject, layers, textures, seconds, warmUp, picture);
  } catch (const std::exception& failure) {
    // Failures go to standard error, so that standard output holds nothing but the result for
    // whoever parses it.
    fmt::print(stderr, "pellor-shading: {}\n", failure.what());
    return 1;
  }
}
