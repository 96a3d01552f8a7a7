/*
 * Draws each drawing to pixels, finds where it has colour and where it is solid, packs those that
 * name an atlas onto shared pages, and catalogues a sprite for each. The work goes in two rounds
 * of jobs. Rendering comes before the layout, which takes only pictures that have a rendered file,
 * and composing comes before cataloguing, which needs the name of each page's file. Pages, jobs
 * and the final map all point into one vector of pictures, so it must keep its size and order once
 * pages are laid out.
 */
#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "bake/drawings.h"
#include "bake/drawn_parts.h"
#include "bake/raster.h"
#include "bake/stages.h"

namespace pellor::bake {
namespace {

// Limits a page's width and height, except where a single picture with its border is larger.
constexpr int kPageSize = 1024;
constexpr int kBorder = tuning::kAtlasBorder;
constexpr int kLeastSolid = tuning::kLeastSolidSide;

struct Picture {
  const Drawing* drawing;
  int width, height;
  /// Empty until it has been rendered.
  fs::path cached;
  DrawnParts drawn;
  std::array<int, 4> solid{};
  std::vector<std::array<int, 4>> solidArms;
  // Where its own pixels begin on the page, inside the border. Both stay zero for a picture that
  // has a page to itself, which gets no border.
  int left = 0, top = 0;
};

// Points to pictures that the vector in BakePictures owns. The file is known only after Compose.
struct Page {
  std::vector<Picture*> pictures;
  int width = 0, height = 0;
  std::string file;
};

/// What is found in a picture follows from the values it is weighed by, so they name what the cache keeps of it: moving
/// one finds it all again.
const std::string& DrawnKey() {
  static const std::string key = Fingerprint(
      fmt::format("{} {} {} {} {} {} {} {} {} {} {}", tuning::kDrawnPartsCell, tuning::kMostDrawnParts,
                  tuning::kMipmapReach, tuning::kLeastPartsSaving, tuning::kMostFanShare, tuning::kMostCloseFanShare,
                  tuning::kFanSectors, tuning::kWidestFanSector, tuning::kBakedFanQuadPixels,
                  fmt::join(tuning::kCloseFanQuadPixels, ","), tuning::kCloseReach));
  return key;
}

void Render(const Workshop& workshop, const Drawings& drawings, Picture& picture) {
  const std::string svg = drawings.Standalone(*picture.drawing);
  // Names the cached file, so a new size, pack version or drawing text gives a new name. The
  // pack's version stands in for its contents, which are added only when the text is drawn.
  const std::string recipe = fmt::format("{} {} {} {}", picture.width, picture.height, drawings.PackVersion(), svg);
  picture.cached = workshop.Cached(Fingerprint(recipe) + ".qoi", [&](const fs::path& result) {
    const std::array<float, 4>& box = picture.drawing->viewBox;
    Raster::FromSvg(drawings.WithPack(svg), box[2], box[3], picture.width, picture.height).Save(result);
  });
  // The name begins with the picture's own fingerprint, so a redrawn picture is searched anew. The
  // key covers the tuning values alone: a change to the search itself or to the fields written
  // here leaves it as it was, and only the number in the name tells such results apart.
  const fs::path parts =
      workshop.Cached(picture.cached.stem().string() + ".drawn7." + DrawnKey() + ".json", [&](const fs::path& result) {
        const Raster raster = Raster::Load(picture.cached);
        const DrawnParts found = FindDrawnParts(raster);
        const Json details = {
            {"opaque", found.opaque}, {"parts", found.parts}, {"fan", found.fan}, {"closeFans", found.closeFans}};
        if (!(std::ofstream(result) << details.dump())) throw std::runtime_error("cannot write " + result.string());
      });
  // Read back even when just written, so that fresh and cached results take the same way.
  const Json details = Json::parse(ReadFile(parts));
  picture.drawn.opaque = details.at("opaque");
  picture.drawn.parts = details.at("parts").get<std::vector<std::array<int, 4>>>();
  picture.drawn.fan = details.at("fan").get<decltype(picture.drawn.fan)>();
  picture.drawn.closeFans = details.at("closeFans").get<decltype(picture.drawn.closeFans)>();
  // Kept apart from the file above, as both searches here take only the mipmap margin from their
  // defaults: moving another of the values in DrawnKey leaves this result in use.
  const fs::path solid = workshop.Cached(
      fmt::format("{}.solid2.{}.json", picture.cached.stem().string(), tuning::kMipmapReach),
      [&](const fs::path& result) {
        const Raster raster = Raster::Load(picture.cached);
        const std::array<int, 4> part = FindSolidPart(raster);
        if (!(std::ofstream(result) << Json{{"part", part}, {"arms", FindSolidArms(raster, part)}}.dump()))
          throw std::runtime_error("cannot write " + result.string());
      });
  const Json solidParts = Json::parse(ReadFile(solid));
  picture.solid = solidParts.at("part").get<std::array<int, 4>>();
  picture.solidArms = solidParts.at("arms").get<std::vector<std::array<int, 4>>>();
}

/// Whether a picture that is not sliced has a part that nothing shows through large enough to hide much behind it.
bool SolidPart(const Picture& picture) {
  const auto& [left, top, width, height] = picture.solid;
  // The solid part must cover an eighth of the picture: one of 200 by 100 pixels needs 2500 solid
  // pixels, as 50 by 50 has. An opaque picture is left out since its own flag already says more.
  // The products are 64 bits wide so that large pictures do not overflow.
  return picture.drawing->slice == std::array<float, 4>{} && !picture.drawn.opaque && width >= kLeastSolid &&
         height >= kLeastSolid && int64_t{width} * height * 8 >= int64_t{picture.width} * picture.height;
}

/// Whether the middle of a sliced picture, which is stretched to fill it, lies within its solid part.
bool SolidCentre(const Picture& picture) {
  const Drawing& drawing = *picture.drawing;
  const auto& [left, top, right, bottom] = drawing.slice;
  if (drawing.slice == std::array<float, 4>{} || picture.drawn.opaque) return false;
  // Slices are measured inwards from each edge in the drawing's units, the solid part in pixels. A
  // drawing 40 units wide at 80 pixels, sliced 5.25 from left and right, has its middle from 10.5
  // to 69.5, so the solid part must reach from 10 to 70: rounding outwards counts pixels that the
  // middle only partly covers.
  const double across = picture.width / drawing.viewBox[2], down = picture.height / drawing.viewBox[3];
  const auto& [solidLeft, solidTop, solidWidth, solidHeight] = picture.solid;
  return solidWidth > 0 && solidLeft <= std::floor(left * across) && solidTop <= std::floor(top * down) &&
         solidLeft + solidWidth >= std::ceil(picture.width - right * across) &&
         solidTop + solidHeight >= std::ceil(picture.height - bottom * down);
}

/// Takes as many of the pictures as fit on one page, cut to what they need.
Page FillPage(std::vector<Picture*>& waiting) {
  std::vector<stbrp_rect> boxes;
  double area = 0;
  int widest = 0, tallest = 0;
  for (const Picture* picture : waiting) {
    const stbrp_rect& box =
        boxes.emplace_back(stbrp_rect{.w = picture->width + 2 * kBorder, .h = picture->height + 2 * kBorder});
    area += box.w * box.h;
    widest = std::max(widest, box.w);
    tallest = std::max(tallest, box.h);
  }
  // Aims at a roughly square page with some slack for gaps: boxes of 160000 pixels in all get a
  // width of about 460, while a million would ask for 1150 and get 1024.
  const int width = std::max(widest, std::min(kPageSize, static_cast<int>(std::sqrt(area) * 1.15)));
  // With a node for each pixel of width the packer need not round the boxes' widths up.
  std::vector<stbrp_node> skyline(width);
  stbrp_context packer;
  // The target holds the widest and the tallest box, so each call places at least one picture, and
  // the loop in Paginate comes to an end.
  stbrp_init_target(&packer, width, std::max(tallest, kPageSize), skyline.data(), width);
  stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

  Page page;
  // The packer gives the boxes back in the order they came, so an index finds the same picture in
  // both lists. Placed pictures leave a null behind, erased only after the loop to keep the
  // indices matched.
  for (size_t index = 0; const stbrp_rect& box : boxes) {
    Picture*& picture = waiting[index++];
    if (!box.was_packed) continue;
    picture->left = box.x + kBorder;
    picture->top = box.y + kBorder;
    page.width = std::max(page.width, box.x + box.w);
    page.height = std::max(page.height, box.y + box.h);
    page.pictures.push_back(std::exchange(picture, nullptr));
  }
  std::erase(waiting, nullptr);
  return page;
}

std::vector<Page> Paginate(std::vector<Picture>& pictures) {
  std::vector<Page> pages;
  // Sorted by name, so that the atlases are laid out in the same order on every run.
  std::map<std::string, std::vector<Picture*>> atlases;
  for (Picture& picture : pictures) {
    if (picture.drawing->atlas.empty()) {
      pages.push_back({{&picture}, picture.width, picture.height});
    } else {
      atlases[picture.drawing->atlas].push_back(&picture);
    }
  }
  for (auto& [atlas, waiting] : atlases) {
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
  }
  return pages;
}

void Compose(Workshop& workshop, Page& page) {
  // A picture without an atlas is alone on its page, and its rendered file is published as it is.
  fs::path file = page.pictures.front()->cached;
  if (!page.pictures.front()->drawing->atlas.empty()) {
    // The page's size needs no place in the recipe: it follows from the positions and from the
    // pictures' sizes, which their file names already fingerprint.
    std::string recipe;
    for (const Picture* picture : page.pictures)
      recipe += fmt::format("{} {} {} ", picture->cached.stem().string(), picture->left, picture->top);
    file = workshop.Cached(Fingerprint(recipe) + ".qoi", [&](const fs::path& result) {
      Raster raster(page.width, page.height);
      for (const Picture* picture : page.pictures)
        raster.Paste(Raster::Load(picture->cached), picture->left, picture->top, kBorder);
      raster.Save(result);
    });
  }
  page.file = workshop.Publish(file, file.filename());
}

}  // namespace

void BakePictures(Workshop& workshop) {
  const Drawings drawings(workshop);
  std::vector<Picture> pictures;
  for (const Drawing& drawing : drawings.All()) {
    const auto pixels = [&](float units) {
      // At least one pixel, as a side of 0.2 units at a density of 2 would round to none.
      return std::max(static_cast<int>(std::lround(units * drawing.density)), 1);
    };
    pictures.push_back({&drawing, pixels(drawing.viewBox[2]), pixels(drawing.viewBox[3])});
  }
  // Each job holds a reference to its picture, so the vector is filled before the first is made.
  std::vector<std::pair<fs::path, std::function<void()>>> jobs;
  for (Picture& picture : pictures)
    jobs.emplace_back(picture.drawing->source, [&] { Render(workshop, drawings, picture); });
  workshop.AttemptAll(jobs);
  // Erasing moves the pictures that remain, so it must come before Paginate takes their addresses.
  std::erase_if(pictures, [](const Picture& picture) { return picture.cached.empty(); });

  std::vector<Page> pages = Paginate(pictures);
  std::map<const Picture*, const Page*> pageOf;
  jobs.clear();
  for (Page& page : pages) {
    jobs.emplace_back(page.pictures.front()->drawing->source, [&] { Compose(workshop, page); });
    for (const Picture* picture : page.pictures) pageOf[picture] = &page;
  }
  workshop.AttemptAll(jobs);

  for (const auto& [picture, page] : pageOf) {
    const Drawing& drawing = *picture->drawing;
    Json details = {{"file", page->file},
                    {"page", {page->width, page->height}},
                    {"area", {picture->left, picture->top, picture->width, picture->height}},
                    {"size", {drawing.viewBox[2], drawing.viewBox[3]}}};
    if (drawing.slice != std::array<float, 4>{}) details["slice"] = drawing.slice;
    const std::array<int, 4> whole{0, 0, picture->width, picture->height};
    // Left out where the whole picture is drawn. A picture that is all clear still gets its empty
    // list.
    if (picture->drawn.parts.size() != 1 || picture->drawn.parts[0] != whole) details["drawn"] = picture->drawn.parts;
    if (picture->drawn.opaque) details["opaque"] = true;
    if (SolidCentre(*picture)) details["opaqueCentre"] = true;
    if (SolidPart(*picture)) {
      details["solid"] = picture->solid;
      if (!picture->solidArms.empty()) details["solidArms"] = picture->solidArms;
    }
    const auto write = [](const auto& fan) {
      Json pieces = Json::array();
      for (const auto& piece : fan) {
        Json& corners = pieces.emplace_back(Json::array());
        // Flattens the corners: (0, 0), (8, 0), (0, 8) become 0, 0, 8, 0, 0, 8.
        for (const auto& [x, y] : piece) corners.push_back(x), corners.push_back(y);
      }
      return pieces;
    };
    if (!picture->drawn.fan.empty()) details["fan"] = write(picture->drawn.fan);
    // The first push creates the list, so the field is absent without close fans. Their order from
    // coarse to fine is kept.
    for (const auto& fan : picture->drawn.closeFans) details["closeFans"].push_back(write(fan));
    workshop.Attempt(drawing.source, [&] { workshop.Catalogue(drawing.Address(), "Sprite", drawing.source, details); });
  }
}

}  // namespace pellor::bake
