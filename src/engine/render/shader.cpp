/*
 * Builds the GLSL programs and hands them their uniforms. The constructor joins one shared vertex
 * shader to a fragment source chosen by the kind of program, links them and ties samplers to
 * texture units; `Use` then makes the program current and sets the view and any effect for the
 * next draw. The simple kinds have short fixed sources, while the mixed one is put together for
 * its effect and number of textures.
 */
#include "engine/render/shader.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <numeric>
#include <string>

#include "engine/core/enum_names.h"

namespace pellor {
namespace {

// A name's place here becomes its location, so the order must match `Shader::Attribute`, by which
// the renderer points the vertex data.
constexpr std::array<const char*, Shader::kAttributeCount> kAttributeNames = {"aPosition", "aUv", "aDetail", "aColor",
                                                                              "aStyle"};

// `view` holds the canvas's centre and 2 over its size, which takes its edges to -1 and 1. On a
// canvas from 0 to 800, x = 600 gives (600 - 400) * 2 / 800 = 0.5.
constexpr const char* kVertexSource = R"(
uniform vec4 view;
attribute vec2 aPosition, aUv;
attribute vec3 aDetail, aStyle;
attribute vec4 aColor;
varying vec2 uv;
varying vec3 detail, style;
varying vec4 color;

void main() {
  gl_Position = vec4((aPosition - view.xy) * view.zw, 0.0, 1.0);
  uv = aUv;
  detail = aDetail;
  color = aColor;
  style = vec3(aStyle.xy, aStyle.z / 255.0);
}
)";

/// Texture coordinates keep full precision where there is any: a large page has more texels than medium precision
/// can tell apart. So does the colour: interpolated at medium precision, it rounds some pixels a level away from the
/// full shader's.
constexpr const char* kCheapHead = R"(
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 uv;
varying highp vec4 color;
#else
varying vec2 uv;
varying vec4 color;
#endif
)";

constexpr const char* kSolidSource = "void main() { gl_FragColor = color; }\n";

constexpr const char* kPictureSource = R"(
uniform sampler2D textures[1];
void main() { gl_FragColor = color * texture2D(textures[0], uv, -0.5); }
)";

/// Each pixel takes the texel at its own place, with no interpolation to round either way.
constexpr const char* kCopySource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform vec4 view;
uniform sampler2D textures[1];
void main() { gl_FragColor = texture2D(textures[0], gl_FragCoord.xy * view.zw); }
)";

// The edge lies where the texture's alpha equals `detail.x`, and coverage rises across it over a
// width of one pixel's change in the field, or `detail.y` if that is more. With an edge at 0.5 and
// a width of 0.1, a field of 0.45 gives 0, 0.5 gives half and 0.55 gives 1. The 0.0001 keeps the
// division from zero.
constexpr const char* kFieldSource = R"(
#extension GL_OES_standard_derivatives : require
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec3 detail;
varying vec4 color;
uniform sampler2D textures[1];

void main() {
  float field = texture2D(textures[0], uv, -0.5).a;
  vec2 alongX = dFdx(uv), alongY = dFdy(uv);
  float perPixel = sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY))) * detail.z;
  float coverage = clamp((field - detail.x) / max(max(perPixel, detail.y), 0.0001) + 0.5, 0.0, 1.0);
  gl_FragColor = color * coverage;
}
)";

// Comes first in the mixed source, because `#extension` must stand before other code and the
// generated `Sample` reads `uv`.
constexpr const char* kFragmentHead = R"(
#extension GL_OES_standard_derivatives : require
precision highp float;
varying vec2 uv;
varying vec3 detail, style;
varying vec4 color;
)";

// Needs `SHADE` and `Sample` defined before it. `style.y` picks plain colour at 0, the texel at 1
// and an edge's coverage at 2. `Dissolve` is whole at amount 0, where depth is at least 1, and
// gone at amount 1, where depth is (height - 1) / width, at most 0. `Highlight` moves its band
// from just before the picture to just past it, so neither end of the range shows any light.
constexpr const char* kFragmentBody = R"(
// Amount, width and softness.
uniform vec3 effect;
uniform vec4 effectColor;

float Hash(vec2 cell) {
  vec3 mixed = fract(cell.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

float Noise(vec2 point) {
  vec2 cell = floor(point), t = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 Plain(vec4 pixel) {
  return vec4(mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), style.z), pixel.a);
}

vec4 Dissolve(vec4 pixel) {
  vec2 point = detail.xy * vec2(detail.z, 1) * inversesqrt(detail.z) * 6.0 + 17.0;
  float noise = Noise(point) * 0.6 + Noise(point * 2.3) * 0.28 + Noise(point * 5.1) * 0.12;
  float height = clamp(noise * 1.5 - 0.25, 0.0, 1.0);
  // 0 where it has just gone and 1 behind the edge, which starts and ends clear of the picture.
  float width = max(effect.y, 0.001);
  float depth = (height - effect.x * (1.0 + width)) / width + 1.0;
  float fade = max(effect.z, 0.01);
  float edge = 1.0 - smoothstep(1.0 - fade, 1.0, depth);
  pixel.rgb = mix(pixel.rgb, effectColor.rgb * pixel.a, edge * effectColor.a);
  return pixel * smoothstep(0.0, fade, depth);
}

vec4 Highlight(vec4 pixel) {
  float reach = max(effect.y, 0.001) * 0.5;
  float across = (detail.x * detail.z + (1.0 - detail.y) * 0.5) / (detail.z + 0.5);
  float away = abs(across - mix(-reach, 1.0 + reach, effect.x)) / reach;
  float light = 1.0 - smoothstep(1.0 - max(effect.z, 0.01), 1.0, away);
  return vec4(pixel.rgb + (pixel.a - pixel.rgb) * effectColor.rgb * effectColor.a * light, pixel.a);
}

void main() {
  vec4 texel = Sample(style.x);
  vec2 alongX = dFdx(uv), alongY = dFdy(uv);
  float perPixel = sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY))) * detail.z;
  float coverage = clamp((texel.a - detail.x) / max(max(perPixel, detail.y), 0.0001) + 0.5, 0.0, 1.0);
  gl_FragColor = SHADE(color * (style.y < 0.5 ? vec4(1) : style.y < 1.5 ? texel : vec4(coverage)));
}
)";

/// Samplers cannot be indexed by a varying, so the choice is spelt out. The bias leans to the sharper mipmap.
std::string SampleFunction(int slots) {
  // For three slots this writes tests against 0.5 and 1.5 and a last return with no test, so some
  // texture is always sampled. Comparing halfway between whole numbers leaves room for rounding in
  // the interpolated slot.
  std::string source = fmt::format("uniform sampler2D textures[{}];\nvec4 Sample(float slot) {{\n", slots);
  for (int slot = 0; slot < slots; ++slot) {
    if (slot + 1 < slots) source += fmt::format("if (slot < {}.5) ", slot);
    source += fmt::format("return texture2D(textures[{}], uv, -0.5);\n", slot);
  }
  return source + "}\n";
}

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Starts as zeros, so an empty log reads as an empty text; a longer one is cut to fit.
  std::array<char, 1024> fault{};
  glGetShaderInfoLog(shader, fault.size(), nullptr, fault.data());
  // While attached, the shader is only marked for deletion, and it goes when the program does.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("Cannot compile a shader: {}", fault.data()));
}

std::string FragmentSource(Program kind, Shading effect, int textureSlots) {
  switch (kind) {
    case Program::Solid: return fmt::format("{}{}", kCheapHead, kSolidSource);
    case Program::Picture: return fmt::format("{}{}", kCheapHead, kPictureSource);
    case Program::Field: return kFieldSource;
    case Program::Copy: return kCopySource;
    case Program::Mixed: break;
  }
  // The effect's name is pasted in as the function to call, so each `Shading` name must be spelt
  // like its function in the body: `#define SHADE Dissolve` makes `main` call `Dissolve`.
  return fmt::format("{}#define SHADE {}\n{}{}", kFragmentHead, EnumName(effect), SampleFunction(textureSlots),
                     kFragmentBody);
}

}  // namespace

Shader::Shader(Program kind, Shading effect, int textureSlots) : program(glCreateProgram()) {
  const std::string fragmentSource = FragmentSource(kind, effect, textureSlots);
  Attach(program, GL_VERTEX_SHADER, kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
  // Locations take effect at linking, so they have to be bound before it.
  for (int index = 0; index < kAttributeCount; ++index) glBindAttribLocation(program, index, kAttributeNames[index]);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> fault{};
    glGetProgramInfoLog(program, fault.size(), nullptr, fault.data());
    throw std::runtime_error(fmt::format("Cannot link a shader: {}", fault.data()));
  }

  // A uniform that the program lacks gets location -1, which the setters ignore, so `Use` needs no
  // case for each kind.
  viewUniform = glGetUniformLocation(program, "view");
  effectUniform = glGetUniformLocation(program, "effect");
  effectColorUniform = glGetUniformLocation(program, "effectColor");
  std::array<GLint, DrawList::kTextureSlots> units;
  std::iota(units.begin(), units.end(), 0);
  // Uniforms are written to the program in use, so it is made current first.
  glUseProgram(program);
  if (const GLint textures = glGetUniformLocation(program, "textures"); textures >= 0) {
    // Sampler n reads texture unit n. The slots must not outnumber `kTextureSlots`, the length of
    // `units`.
    glUniform1iv(textures, kind == Program::Mixed ? textureSlots : 1, units.data());
  }
}

Shader::~Shader() { glDeleteProgram(program); }

// The canvas must have a size above zero both ways, as the scale divides by it.
void Shader::Use(const Rect& canvas, const std::optional<Material>& effect) const {
  glUseProgram(program);
  glUniform4f(viewUniform, canvas.Center().x, canvas.Center().y, 2 / canvas.Size().x, 2 / canvas.Size().y);
  if (!effect) return;
  glUniform3f(effectUniform, effect->amount, effect->width, effect->softness);
  // Reads four floats from `r` on, so the colour's channels must lie together in the order r, g,
  // b, a.
  glUniform4fv(effectColorUniform, 1, &effect->color.r);
}

}  // namespace pellor
