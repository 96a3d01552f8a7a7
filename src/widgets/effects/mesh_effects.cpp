/*
 * Rewrites a picture's quads through its modifyMesh hook. The base class installs the hook while
 * binding, and each subclass supplies Modify, which edits the quad list in place. The gradient
 * replaces each quad with coloured bands; the ghost effect squeezes the quads towards one edge and
 * appends mirrored copies.
 */
#include "widgets/effects/mesh_effects.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(UIImageGradient);
PELLOR_COMPONENT(ImageGhostExtension);

void MeshEffect::Bind(Binder& bind) {
  picture = node->GetComponent<Picture>();
  if (!picture) bind.Fail("a mesh effect needs a picture");
  // The hook already there is kept and runs first, so several effects on one picture stack in the
  // order they were bound. A disabled effect still passes the quads on from the earlier ones.
  picture->modifyMesh = [this, earlier = picture->modifyMesh](std::vector<Quad>& quads) {
    Invoke(earlier, quads);
    if (Enabled()) Modify(quads);
  };
}

void UIImageGradient::Bind(Binder& bind) {
  MeshEffect::Bind(bind);
  // Clears the default of two times, so that an empty list afterwards means the layout gave none.
  gradientTime.clear();
  BIND(gradientColor, gradientTime, isVertical, isMultiplyTextColor);
  const size_t keys = gradientColor.size();
  if (keys < 2 || (!gradientTime.empty() && gradientTime.size() != keys))
    bind.Fail("a gradient needs two or more colours, and a time for each or none");
  // Three colours without times get 0, 0.5 and 1.
  for (size_t key = gradientTime.size(); key < keys; ++key)
    gradientTime.push_back(static_cast<float>(key) / static_cast<float>(keys - 1));
}

void UIImageGradient::Modify(std::vector<Quad>& quads) const {
  const size_t count = quads.size();
  const size_t last = gradientColor.size() - 1;
  const auto at = [&](const MeshVertex& start, const MeshVertex& end, size_t key) {
    // The first and last keys are pinned to the quad's edges whatever their times say, so the
    // bands cover all of it.
    const float t = key == 0 ? 0 : key == last ? 1 : Clamp01(gradientTime[key]);
    const Color own = isMultiplyTextColor ? Lerp(start.color, end.color, t) : kWhite;
    return MeshVertex{Lerp(start.position, end.position, t), Lerp(start.uv, end.uv, t), own * gradientColor[key]};
  };
  for (size_t index = 0; index < count; ++index) {
    // A copy, since push_back may move the vector's storage and leave a reference dangling.
    const Quad q = quads[index];
    for (size_t key = 0; key < last; ++key) {
      // Corners 0 to 1 run along the vertical gradient and 0 to 3 along the horizontal one. Three
      // colours turn one quad into two bands.
      quads.push_back(
          isVertical
              ? Quad{at(q[0], q[1], key), at(q[0], q[1], key + 1), at(q[3], q[2], key + 1), at(q[3], q[2], key)}
              : Quad{at(q[0], q[3], key), at(q[1], q[2], key), at(q[1], q[2], key + 1), at(q[0], q[3], key + 1)});
    }
  }
  // The bands were appended behind the originals, which now go.
  quads.erase(quads.begin(), quads.begin() + static_cast<ptrdiff_t>(count));
}

void ImageGhostExtension::Bind(Binder& bind) {
  MeshEffect::Bind(bind);
  bind("GhostType", ghostType);
  SetGhostType(ghostType);
}

void ImageGhostExtension::SetGhostType(GhostType type) {
  ghostType = type;
  if (picture->sprite) node->SetSize(picture->sprite->size * Vec2(2, type == GhostType::Quad ? 2 : 1));
}

void ImageGhostExtension::Modify(std::vector<Quad>& quads) const {
  const Rect rect = node->LocalRect();
  const auto mirror = [&](int axis, float keptEdge) {
    // The count is fixed before anything is appended, so copies are not mirrored again in the same
    // pass.
    for (size_t index = 0, count = quads.size(); index < count; ++index) {
      // Halves the distance to the kept edge. On a rect from 0 to 200 keeping 0, a vertex at 200
      // moves to 100, and one at 0 stays while its mirror image lands on 200.
      for (MeshVertex& vertex : quads[index]) vertex.position[axis] = (vertex.position[axis] + keptEdge) / 2;
      Quad copy = quads[index];
      for (MeshVertex& vertex : copy) vertex.position[axis] = 2 * rect.Center()[axis] - vertex.position[axis];
      quads.push_back(copy);
    }
  };
  mirror(0, rect.min.x);
  // Works on the output of the first pass, so one quad becomes two and then four.
  if (ghostType == GhostType::Quad) mirror(1, rect.max.y);
}

}  // namespace pellor
