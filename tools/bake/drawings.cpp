/*
 * Collects the SVG art, one drawing for a plain file and one for each symbol of a sheet, and turns
 * a drawing into a document that stands on its own. The constructor reads the art and then
 * searches other sources for pack pictures they name, adding a drawing for each that merely refers
 * to the pack. Standalone later gathers the definitions a drawing uses and inlines other art, and
 * WithPack fills in the pack's pictures. Drawings and the id index hold handles into `documents`,
 * which must live as long as they do.
 */
#include "bake/drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace pellor::bake {
namespace {

// The first letter of a scheme also starts the ids of what is inlined for it, so the two schemes
// must begin differently.
constexpr std::string_view kPackScheme = "noto:";
constexpr std::string_view kArtScheme = "art:";
constexpr std::string_view kSheetEnding = ".sheet.svg";
// Art that includes itself never ends by itself, so going deeper than this is taken as a cycle.
constexpr int kDeepestNesting = 8;
constexpr int kPackPictureSize = 256;

// Goes on after the inserted text, so a replacement may contain what it replaces, as when url(#
// becomes url(#a1-. `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// Written raw, without added indentation or line breaks. Attributes come out in double quotes,
// which the text searches below count on.
std::string Markup(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

// The returned node is only a handle into `document`, which the caller must keep.
pugi::xml_node Parse(pugi::xml_document& document, const std::string& svg) {
  const pugi::xml_parse_result result = document.load_string(svg.c_str());
  if (result) return document.document_element();
  const auto line = std::count(svg.begin(), svg.begin() + result.offset, '\n') + 1;
  throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
}

// An absent attribute gives four zeros, while one that is present must hold four numbers separated
// by spaces; with commas it is refused.
std::array<float, 4> FourNumbers(pugi::xml_attribute attribute) {
  std::array<float, 4> numbers{};
  std::istringstream text(attribute.value());
  for (float& number : numbers) text >> number;
  if (attribute && !text) throw std::runtime_error(fmt::format("{} must be four numbers", attribute.name()));
  return numbers;
}

/// Repeats each element marked `data-each` once for every variant of that name.
void ExpandVariants(pugi::xml_node root) {
  // Searched afresh each round, since the tree has changed. A marked element inside another is
  // copied along with it and expanded in a later round.
  while (pugi::xml_node model = root.select_node(".//*[@data-each]").node()) {
    const std::string name = model.attribute("data-each").value();
    const pugi::xml_node variants = root.select_node((".//variants[@name='" + name + "']").c_str()).node();
    if (!variants) throw std::runtime_error("there are no variants called " + name);
    // Removed before copying, or the copies would be marked too and the loop would not end.
    model.remove_attribute("data-each");
    for (const pugi::xml_node variant : variants.children("variant")) {
      // Longest first, so that $dark does not eat the start of $darker.
      std::map<std::string, std::string, std::greater<>> values;
      for (const pugi::xml_attribute value : variant.attributes())
        values[std::string("$") + value.name()] = value.value();
      // Inserted before the model, so the copies keep the order of the variants. Variables are
      // replaced in attributes of the copy and all it contains, not in its text.
      for (pugi::xpath_node found : model.parent().insert_copy_before(model, model).select_nodes(".//@*")) {
        std::string text = found.attribute().value();
        for (const auto& [variable, value] : values) ReplaceAll(text, variable, value);
        found.attribute().set_value(text.c_str());
      }
    }
    model.parent().remove_child(model);
  }
}

// Finds both ways to refer to an id: fill="url(#glow)" and href="#glow" each give glow. An id used
// twice is listed twice.
std::vector<std::string> ReferencedIds(const std::string& markup) {
  std::vector<std::string> ids;
  for (const std::string_view opening : {"url(#", "href=\"#"}) {
    for (size_t at = 0; (at = markup.find(opening, at)) != std::string::npos;) {
      at += opening.size();
      ids.push_back(markup.substr(at, markup.find_first_of(")\"", at) - at));
    }
  }
  return ids;
}

/// Puts a document of its own in place of each `<use>` with this scheme, keeping the ids of the two apart.
std::string Inline(const std::string& svg, std::string_view scheme,
                   const std::function<std::string(std::string)>& fetch) {
  // Spares parsing and printing where there is nothing to inline.
  if (svg.find("href=\"" + std::string(scheme)) == std::string::npos) return svg;
  pugi::xml_document document;
  const pugi::xml_node root = Parse(document, svg);
  int count = 0;
  // The list is made before anything is inserted, so references inside the fetched pictures are
  // not visited; fetch has to settle those of its own scheme.
  for (const pugi::xpath_node& found :
       root.select_nodes(fmt::format(".//use[starts-with(@href,'{}')]", scheme).c_str())) {
    pugi::xml_node use = found.node();
    std::string inner = fetch(use.attribute("href").value() + scheme.size());
    // The count keeps even two copies of one picture apart: their glow becomes a1-glow and
    // a2-glow. Ids and the references to them get the same prefix, so they still match.
    const std::string prefix = fmt::format("{}{}-", scheme.front(), ++count);
    for (const std::string opening : {" id=\"", "url(#", "href=\"#"}) ReplaceAll(inner, opening, opening + prefix);

    // The element stays as a group, so that its transform or fill still applies to the picture put
    // inside.
    use.set_name("g");
    use.remove_attribute("href");
    use.append_buffer(inner.data(), inner.size());
    pugi::xml_node nested = use.last_child();
    // A group has no position or size, so these move to the nested document, replacing its own.
    // Those not given on the `<use>` leave the nested ones in force.
    for (const char* placing : {"x", "y", "width", "height", "preserveAspectRatio"}) {
      if (!use.attribute(placing)) continue;
      nested.remove_attribute(placing);
      nested.append_copy(use.attribute(placing));
      use.remove_attribute(placing);
    }
  }
  return Markup(root);
}

// Declares the namespaces here because Standalone strips them from the body.
std::string Document(const std::array<float, 4>& viewBox, std::string_view content) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{}" width="{}" height="{}">{}</svg>)",
      fmt::join(viewBox, " "), viewBox[2], viewBox[3], content);
}

}  // namespace

Drawings::Drawings(Workshop& workshop)
    : workshop(workshop), packFile(workshop.Checkout() / "node_modules/@iconify-json/noto/icons.json") {
  for (const fs::path& source : workshop.Files("assets/art"))
    workshop.Attempt(source, [&] { Read(source, ReadFile(source)); });
  AddPackPicturesInUse();
}

void Drawings::Read(const fs::path& source, const std::string& svg) {
  // `documents` is a list, so adding another does not move those that nodes already point into.
  const pugi::xml_node root = Parse(documents.emplace_back(), svg);
  // Comes before symbols are collected, since variants may produce symbols.
  ExpandVariants(root);
  const std::string file = source.filename();
  // A plain file needs no id index, as its definitions travel inside its own element.
  if (!file.ends_with(kSheetEnding)) return Add({.key = source.stem(), .source = source, .element = root});

  for (const pugi::xpath_node& found : root.select_nodes(".//*[@id]")) {
    idsByDocument[root].emplace(found.node().attribute("id").value(), found.node());
  }
  for (const pugi::xml_node symbol : root.children("symbol")) {
    workshop.Attempt(source, [&] {
      // The atlas is the name up to the first dot: symbol coin in ui.sheet.svg gets the address
      // ui[coin].
      Add({file.substr(0, file.find('.')), symbol.attribute("id").value(), source, symbol});
    });
  }
}

void Drawings::AddPackPicturesInUse() {
  for (const char* folder : {"assets/layouts", "assets/animations", "assets/tables", "src", "tools/drive"}) {
    for (const fs::path& source : workshop.Files(folder)) {
      const std::string text = ReadFile(source);
      for (size_t at = 0; (at = text.find(kPackScheme, at)) != std::string::npos; at += kPackScheme.size()) {
        // A name ends at the first character other than a lowercase letter, digit or hyphen. At
        // the end of the text, `end` is npos and substr takes the rest.
        const size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", at + kPackScheme.size());
        const std::string address = text.substr(at, end - at);
        // Skips the bare scheme without a name, and pictures already added.
        if (address == kPackScheme || byAddress.contains(address)) continue;
        const std::string svg =
            Document({0, 0, kPackPictureSize, kPackPictureSize},
                     fmt::format(R"(<use href="{0}" width="{1}" height="{1}"/>)", address, kPackPictureSize));
        Add({.key = address, .source = source, .element = Parse(documents.emplace_back(), svg)});
      }
    }
  }
}

void Drawings::Add(Drawing drawing) {
  const pugi::xml_node element = drawing.element;
  // Without a viewBox, the width and height serve as one that starts at 0 0.
  drawing.viewBox = {0, 0, element.attribute("width").as_float(), element.attribute("height").as_float()};
  if (element.attribute("viewBox")) drawing.viewBox = FourNumbers(element.attribute("viewBox"));
  drawing.slice = FourNumbers(element.attribute("data-slice"));
  // A symbol's own density wins, then that of its sheet, then 1.
  drawing.density = element.attribute("data-density").as_float(element.parent().attribute("data-density").as_float(1));

  const std::string address = drawing.Address();
  if (drawing.viewBox[2] <= 0 || drawing.viewBox[3] <= 0) throw std::runtime_error(address + " needs a viewBox");
  if (const auto other = byAddress.find(address); other != byAddress.end()) {
    throw std::runtime_error(address + " is already drawn in " + workshop.Relative(other->second->source));
  }
  // The list never moves its elements, so these pointers stay valid as more are added.
  byAddress[address] = &drawings.emplace_back(std::move(drawing));
}

std::string Drawings::Standalone(const Drawing& drawing, int depth) const {
  if (depth > kDeepestNesting) throw std::runtime_error(drawing.Address() + " contains itself");
  pugi::xml_document scratch;
  // Works on a copy, since the drawing's own tree is shared and must stay as it was read.
  pugi::xml_node group = scratch.append_copy(drawing.element);
  group.set_name("g");
  for (const char* name : {"id", "viewBox", "width", "height", "xmlns", "xmlns:xlink"}) group.remove_attribute(name);
  const std::string body = Markup(group);

  // Only the definitions that it uses, so that editing one sprite of a sheet bakes only that one again.
  std::string definitions;
  // Only sheets have an index. Styles are taken whole, as their selectors may match anything in
  // the drawing.
  if (const auto ids = idsByDocument.find(drawing.element.parent()); ids != idsByDocument.end()) {
    for (const pugi::xpath_node& style : ids->first.select_nodes("style|defs/style"))
      definitions += Markup(style.node());
    std::vector<std::string> wanted = ReferencedIds(definitions + body);
    // Follows references from definition to definition, such as a gradient that builds on another.
    // `seen` ends circles, and ids defined in the body are skipped so as not to appear twice.
    for (std::set<std::string> seen; !wanted.empty();) {
      const std::string id = std::move(wanted.back());
      wanted.pop_back();
      if (!seen.insert(id).second || body.find(" id=\"" + id + "\"") != std::string::npos) continue;
      // If an id occurs more than once in the sheet, this is the first in document order.
      const auto definition = ids->second.lower_bound(id);
      if (definition == ids->second.end() || definition->first != id) {
        throw std::runtime_error(drawing.Address() + " refers to #" + id + ", which is not defined");
      }
      const std::string markup = Markup(definition->second);
      definitions += markup;
      std::ranges::move(ReferencedIds(markup), std::back_inserter(wanted));
    }
  }

  return Inline(Document(drawing.viewBox, "<defs>" + definitions + "</defs>" + body), kArtScheme,
                [&](const std::string& address) {
                  const auto other = byAddress.find(address);
                  if (other == byAddress.end()) throw std::runtime_error("there is no art called " + address);
                  return Standalone(*other->second, depth + 1);
                });
}

std::string Drawings::WithPack(const std::string& svg) const {
  return Inline(svg, kPackScheme, [this](const std::string& name) { return PackPicture(name); });
}

std::string Drawings::PackPicture(const std::string& name) const {
  // It is large, and a bake that finds everything in the cache never needs it.
  std::call_once(packRead, [this] { pack = nlohmann::json::parse(ReadFile(packFile)); });
  // Through a const reference, [] cannot insert a missing key, so threads may look things up at
  // the same time.
  const nlohmann::json& read = pack;
  // An alias is followed one step, so its parent must itself be among the icons.
  const std::string target =
      read.at("aliases").contains(name) ? read["aliases"][name].at("parent").get<std::string>() : name;
  if (!read.at("icons").contains(target)) throw std::runtime_error("the picture pack has no " + name);
  return Document({0, 0, read.at("width"), read.at("height")}, read["icons"][target].at("body").get<std::string>());
}

// The file's size stands for its version, which spares reading it; without a pack the result is
// empty.
std::string Drawings::PackVersion() const {
  return fs::exists(packFile) ? std::to_string(fs::file_size(packFile)) : "";
}

}  // namespace pellor::bake
