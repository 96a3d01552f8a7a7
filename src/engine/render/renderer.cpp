/*
 * Carries out a planned frame with OpenGL ES 2. `Render` uploads the list's vertices once, then
 * walks the plan's steps, which choose a framebuffer, clear, draw runs of quads or copy a kept
 * picture. A draw binds its textures, uploading each on first use, takes a shader from a cache and
 * issues its quads through one shared index buffer. Graphics state outlives the steps: between
 * frames blending is on, the scissor test is off and the main vertex buffer is bound, and code
 * that changes one of these has to put it back.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace pellor {
namespace {

constexpr Color kBackdrop = Rgb(0x14264a);

using Vertex = DrawList::Vertex;

// The driver gives null on an error, from which no `string_view` may be made, so that becomes an
// empty text.
std::string_view DriverText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

// Each quad's four corners, in order around it, make the triangles 0 1 2 and 0 2 3; quad 2 gives 8
// 9 10 and 8 10 11. An index has 16 bits, so a batch can hold no more than 16384 quads, whose last
// corner is 65535.
std::vector<GLushort> QuadIndices() {
  std::vector<GLushort> indices;
  for (int quad = 0; quad < DrawList::kMaxBatchQuads; ++quad) {
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

/// There is no base vertex to draw from, so each batch moves the attributes instead.
void PointAttributesAt(int firstQuad) {
  // With a buffer bound, the pointer is a byte offset into it, and the call ties the attribute to
  // that buffer. So the right vertex buffer has to be bound beforehand. Quad 10 starts at vertex
  // 40.
  const auto point = [&](Shader::Attribute attribute, int count, GLenum type, bool normalized, size_t offset) {
    glVertexAttribPointer(attribute, count, type, normalized, sizeof(Vertex),
                          reinterpret_cast<const void*>(firstQuad * 4 * sizeof(Vertex) + offset));
  };
  point(Shader::kPosition, 2, GL_FLOAT, false, offsetof(Vertex, position));
  point(Shader::kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  point(Shader::kDetail, 3, GL_FLOAT, false, offsetof(Vertex, detail));
  point(Shader::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
  // Reads three bytes from `slot` on, so the slot, the source and the byte after them must stay
  // side by side in `Vertex`. Unlike the colour's they are not normalized: slot 3 reaches the
  // shader as 3.0, where a colour byte of 255 arrives as 1.0.
  point(Shader::kStyle, 3, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slot));
}

}  // namespace

// OpenGL ES 2 by itself gives mipmaps only to textures whose sides are powers of two; the
// extension lifts that. `State` passes the answer on to the lists, so that they plan with the same
// rule as `UploadWhole` applies.
Renderer::Renderer()
    : mipmaps(DriverText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos ? Mipmaps::AnySize
                                                                                              : Mipmaps::PowersOfTwo) {
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  const std::vector<GLushort> indices = QuadIndices();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  // Every shader binds its attributes to these same locations, so enabling them once serves them
  // all.
  for (int attribute = 0; attribute < Shader::kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);

  glEnable(GL_BLEND);
  // This expects colours already multiplied by their alpha: white at half strength is 0.5 in all
  // four channels, and adds 0.5 to half of what lies below.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  // Rows of one byte a texel may have any length. At the default alignment of 4, a patch 5 texels
  // wide would be read as if its rows were 8 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
}

Renderer::~Renderer() {
  for (const auto& [texture, upload] : uploads) glDeleteTextures(1, &upload.name);
  for (KeptPicture* picture : {&kept, &front}) {
    // `Into` makes the three names together, so a framebuffer of 0 means that this picture was
    // never drawn into.
    if (picture->framebuffer == 0) continue;
    glDeleteFramebuffers(1, &picture->framebuffer);
    glDeleteTextures(1, &picture->texture);
    glDeleteBuffers(1, &picture->corners);
  }
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

// Must be called with the screen's framebuffer bound. The viewport set here is what `Into`,
// `Copy`, `Draw` and `ReadPixels` go by afterwards.
bool Renderer::Render(const DrawList& list) {
  FreeDeadTextures();
  const FrameSteps& plan = list.Planned();
  viewport = plan.For().pixels;
  glViewport(0, 0, viewport.x, viewport.y);
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  // The screen's framebuffer is not 0 on every platform, so its name is read before a step binds
  // another.
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  counts = {};
  bool blending = true;
  // Skips calls that would change nothing. Its record starts as on, which holds only because each
  // way out of this method turns blending back on.
  const auto blend = [&](bool on) {
    if (blending == on) return;
    blending = on;
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  };
  for (const Step& step : plan.Steps()) {
    switch (step.kind) {
      case Step::Kind::Into: {
        if (step.target == DrawTarget::Screen) {
          glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
          break;
        }
        KeptPictures::Held& picture = step.target == DrawTarget::Backdrop ? held.backdrop : held.front;
        // On refusal the picture is marked unusable, which `State` then tells the next plan. The
        // screen's framebuffer is bound again first, since the next call takes whatever is bound
        // for the screen.
        if (refusePictures || !Into(step.target == DrawTarget::Backdrop ? kept : front)) {
          glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
          picture = {.size = viewport, .usable = false};
          blend(true);
          return false;
        }
        // Records which generation the picture holds, so that a later plan can tell whether it
        // still serves.
        picture = {viewport, step.generation};
        break;
      }
      case Step::Kind::Clear:
        // A clear heeds the scissor, so only this part is wiped.
        if (!step.scissor.Empty()) Scissor(step.scissor);
        if (step.clearToNothing) glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // The clear colour outlasts the step, and an ordinary clear relies on finding the
        // backdrop's there.
        if (step.clearToNothing) glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        if (!step.scissor.Empty()) {
          glDisable(GL_SCISSOR_TEST);
          if (countPixels) counts.AddClear(FrameSteps::Cleared(step.scissor, viewport));
        }
        break;
      case Step::Kind::Draw:
        blend(step.blend);
        if (!step.scissor.Empty()) Scissor(step.scissor);
        Draw(list, step);
        if (!step.scissor.Empty()) glDisable(GL_SCISSOR_TEST);
        break;
      case Step::Kind::Copy:
        blend(step.blend);
        Copy(step.target == DrawTarget::Backdrop ? kept : front, plan.Rects().subspan(step.firstRect, step.rectCount));
        break;
    }
  }
  blend(true);
  return true;
}

// Relies on `Bind` having uploaded the batch's textures, as the sizes and alphas come from their
// upload records. Textures without recorded alphas, such as patchwork ones, are passed over.
void Renderer::ValidateOpaque(const DrawList& list, const DrawList::Batch& batch, const Step& step) {
  // Drawn without blending, an opaque batch must show no see-through texel: each quad's texels, those that filtering
  // reads within its corners' uv, at its full size and at each level of mipmaps that the quad's scale reaches.
  const std::span<const Vertex> vertices =
      list.Vertices().subspan(static_cast<size_t>(batch.firstQuad) * 4, static_cast<size_t>(batch.quadCount) * 4);
  const Vec2 pixelsPerUnit = Vec2(viewport) / list.VisibleCanvas().Size();
  for (size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    const Vertex& corner = vertices[first];
    if (corner.source == DrawList::Source::Solid || corner.slot >= batch.textureCount) continue;
    const std::shared_ptr<Texture>& texture = batch.textures[corner.slot];
    const auto upload = uploads.find(texture);
    if (upload == uploads.end() || upload->second.alphas.Empty()) continue;
    Vec2 low = corner.uv, high = corner.uv, lowest = corner.position, highest = corner.position;
    for (size_t index = first; index < first + 4; ++index) {
      low = glm::min(low, vertices[index].uv), high = glm::max(high, vertices[index].uv);
      lowest = glm::min(lowest, vertices[index].position), highest = glm::max(highest, vertices[index].position);
    }
    // Hiding folds a quad to a point and leaves its uv as they were: it shows no texel.
    if (glm::any(glm::equal(lowest, highest))) continue;
    // The most texels that the quad takes across a pixel, along either of its sides.
    const Vec2 texels(upload->second.size);
    float texelsPerPixel = 0;
    // Corners run around the quad, so the first one's neighbours are the second and the fourth. A
    // side that covers 400 texels in 100 pixels takes 4 texels a pixel, and the larger figure of
    // the two sides decides the coarsest level to check.
    for (const size_t side : {first + 1, first + 3}) {
      // A quad of three corners has a side of none.
      if (const float pixels = glm::length((vertices[side].position - corner.position) * pixelsPerUnit); pixels > 0)
        texelsPerPixel = std::max(texelsPerPixel, glm::length((vertices[side].uv - corner.uv) * texels) / pixels);
    }
    const int drawnSlot = step.slot >= 0 ? 0 : corner.slot;
    const int coarsest = (step.throughMipmaps >> drawnSlot & 1) != 0
                             ? std::min(CoarsestLevel(texelsPerPixel), upload->second.alphas.Count() - 1)
                             : 0;
    for (int level = 0; level <= coarsest; ++level) {
      if (!foundOpaque.emplace(texture.get(), level, low.x, low.y, high.x, high.y).second) continue;
      if (const std::optional<AlphaLevels::Texel> texel = upload->second.alphas.SeeThrough(level, {low, high}, 1)) {
        Invalid(fmt::format("a picture told to be opaque has a see-through texel at {}, {} of its page{}, alpha {}",
                            texel->at.x, texel->at.y, level == 0 ? "" : fmt::format("'s mipmap {}", level),
                            texel->alpha));
      }
    }
  }
}

// Leaves the scissor test on, and the caller has to turn it off or later clears and draws are cut
// too. The casts drop fractions, so the rectangle should be in whole pixels, counted from the
// bottom left as OpenGL does.
void Renderer::Scissor(const Rect& pixels) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(pixels.min.x), static_cast<GLint>(pixels.min.y), static_cast<GLsizei>(pixels.Size().x),
            static_cast<GLsizei>(pixels.Size().y));
}

// The names are made once, but the storage is made anew whenever the screen's size has changed,
// which leaves its contents undefined until they are drawn again.
bool Renderer::Into(KeptPicture& picture) {
  if (picture.framebuffer == 0) {
    glGenFramebuffers(1, &picture.framebuffer);
    glGenTextures(1, &picture.texture);
    glGenBuffers(1, &picture.corners);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
  if (picture.size != viewport) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, viewport.x, viewport.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Copied pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Without the extension, a texture whose sides are not powers of two can be sampled only if it
    // is clamped and minified without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    picture.size = viewport;
  }
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Renderer::Copy(const KeptPicture& picture, std::span<const Rect> rects) {
  // In a view twice the screen's size in pixels, so that its scale is one over each pixel for the program to read.
  const Rect view{{0, 0}, Vec2(viewport) * 2.0f};
  // On a screen 800 pixels wide the view is 1600 wide, so its scale is 2 / 1600, or 1 / 800. A
  // corner at pixel 400 is doubled to 800, the middle of the view, and the pixel centre at 400.5
  // reads the texture at 400.5 / 800, the centre of its own texel.
  const auto corner = [](Vec2 position) {
    return Vertex{position * 2.0f, {}, {}, {255, 255, 255, 255}, 0, DrawList::Source::Picture, 0};
  };
  std::array<Vertex, tuning::kMostFrontPlaces * 4> corners;
  size_t count = 0;
  // Rectangles beyond the array's room are left out, and the draw and the count below go by the
  // corners written.
  for (const Rect& rect : rects.first(std::min(rects.size(), corners.size() / 4))) {
    for (const Vec2 at : {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}) {
      corners[count++] = corner(at);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, picture.corners);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), corners.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  ShaderFor({.textureCount = 1, .program = Program::Copy}).Use(view, std::nullopt);
  PointAttributesAt(0);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  counts.Add(Program::Copy, countPixels ? FrameSteps::Covered(rects.first(count / 4), viewport) : Coverage{});
  // `Draw` points its attributes into whatever buffer is bound, so the list's vertices have to be
  // bound again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
}

void Renderer::Draw(const DrawList& list, const Step& step) {
  // A copy, narrowed below to the step's quads, program and texture; the list's own batch stays
  // whole for other steps.
  DrawList::Batch batch = list.Batches()[step.batch];
  batch.firstQuad = step.firstQuad;
  batch.quadCount = step.quadCount;
  batch.program = step.program;
  if (step.slot >= 0) {
    // A run of one texture of a batch that shares the full shader, drawn with that texture alone.
    batch.textures[0] = batch.textures[step.slot];
    // A run of plain colour samples nothing, so no texture is bound for it.
    batch.textureCount = step.program == Program::Solid ? 0 : 1;
  }
  for (int slot = 0; slot < batch.textureCount; ++slot) {
    // Slot n goes to texture unit n, which is how `Shader` sets its samplers. Bit n of
    // `throughMipmaps` belongs to slot n: a value of 5 means slots 0 and 2.
    glActiveTexture(GL_TEXTURE0 + slot);
    Bind(batch.textures[slot], (step.throughMipmaps >> slot & 1) != 0);
  }
  if constexpr (kValidate) {
    if (batch.opaque) ValidateOpaque(list, batch, step);
  }
  ShaderFor(batch).Use(list.VisibleCanvas(), batch.effect);
  PointAttributesAt(batch.firstQuad);
  // The indices start at the buffer's beginning whatever the first quad, as the attributes have
  // been moved there instead.
  glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
  counts.Add(batch.program, countPixels
                                ? FrameSteps::Covered(list, batch.firstQuad, batch.quadCount, step.scissor, viewport)
                                : Coverage{});
}

// Reads from the framebuffer bound at present. OpenGL gives the bottom row first, so rows are
// swapped about the middle: of five, 0 with 4 and 1 with 3, while 2 stays.
Bitmap Renderer::ReadPixels() const {
  const size_t stride = static_cast<size_t>(viewport.x) * 4;
  Bitmap bitmap{viewport, std::vector<uint8_t>(stride * viewport.y)};
  glReadPixels(0, 0, viewport.x, viewport.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  const auto row = [&](int index) { return bitmap.bytes.data() + stride * index; };
  for (int top = 0; top < viewport.y / 2; ++top) std::swap_ranges(row(top), row(top + 1), row(viewport.y - 1 - top));
  return bitmap;
}

// The map orders its weak pointers by owner, so an entry keeps its place after its texture dies
// and can still be found and erased. An evicted texture loses its entry too, and its next `Bind`
// starts from a fresh one.
void Renderer::FreeDeadTextures() {
  std::erase_if(uploads, [](const auto& entry) {
    const std::shared_ptr<Texture> texture = entry.first.lock();
    const bool dead = !texture || !texture->IsResident();
    if (dead) glDeleteTextures(1, &entry.second.name);
    return dead;
  });
}

// Binds to the texture unit that the caller made active. A record made by this lookup has the name
// 0, which marks a texture not yet uploaded.
void Renderer::Bind(const std::shared_ptr<Texture>& texture, bool throughMipmaps) {
  Upload& upload = uploads[texture];
  const bool isNew = upload.name == 0;
  if (isNew) glGenTextures(1, &upload.name);
  glBindTexture(GL_TEXTURE_2D, upload.name);
  if (isNew) upload.mipmapped = upload.throughMipmaps = UploadWhole(*texture, upload);

  // Patches are sent once each, in order: with 3 sent out of 5, only the last 2 go. This needs the
  // texture to add patches only at the end. A fresh record counts none, so a texture uploaded anew
  // gets them all.
  for (const Texture::Patch& patch : std::span(texture->Patches()).subspan(upload.patchCount)) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.origin.x, patch.origin.y, patch.size.x, patch.size.y, GL_ALPHA,
                    GL_UNSIGNED_BYTE, patch.paint().data());
  }
  upload.patchCount = texture->Patches().size();

  // The filter belongs to the texture and stays until changed. One without mipmaps must never be
  // given a mipmap filter, as it would then be incomplete and sample as black.
  if (upload.mipmapped && throughMipmaps != upload.throughMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, throughMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    upload.throughMipmaps = throughMipmaps;
  }
}

// Works on the texture that `Bind` has just bound, and sets the filters that its flags then
// describe.
bool Renderer::UploadWhole(Texture& texture, Upload& upload) const {
  bool mipmapped = false;
  if (texture.IsPatchwork()) {
    const glm::ivec2 size = texture.Size();
    // Patches can only be written into storage that exists, and passing no data would leave the
    // texels between them undefined, so it starts out as zeros.
    const std::vector<uint8_t> blank(static_cast<size_t>(size.x) * size.y);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, size.x, size.y, 0, GL_ALPHA, GL_UNSIGNED_BYTE, blank.data());
  } else {
    Bitmap bitmap = texture.TakeBitmap();
    const auto& [size, bytes] = bitmap;
    if constexpr (kValidate) {
      upload.size = size;
      upload.alphas = AlphaLevels(Bitmap{size, bytes});
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // The upload has copied the bytes by now, so the memory can go. `size` and `bytes` refer into
    // the bitmap and must not be used after this.
    Texture::Free(std::move(bitmap));
    mipmapped = HasMipmaps(texture, mipmaps);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return mipmapped;
}

// A shader is compiled when its key first comes up, so that frame pays for it, and is then kept as
// long as the renderer. If compiling throws, no entry is left behind. A batch without textures
// counts as one slot, since GLSL allows no array of none.
const Shader& Renderer::ShaderFor(const DrawList::Batch& batch) {
  const Shading effect = batch.effect ? batch.effect->shading : Shading::Plain;
  // A driver that cannot branch for each pixel pays for every texture of the chain, so it holds only those in use.
  const int slots = std::max(batch.textureCount, 1);
  const std::tuple key{batch.program, effect, slots};
  return shaders.try_emplace(key, batch.program, effect, slots).first->second;
}

}  // namespace pellor
