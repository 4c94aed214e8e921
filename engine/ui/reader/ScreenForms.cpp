// The reader's two forms: the indented text for people and one JSON object per screen.
#include <cstdio>
#include <string>

#include "engine/ui/reader/ScreenJson.h"
#include "engine/ui/reader/ScreenReader.h"

namespace Engine::Reader {

// A container is worth a line only where it holds an element.
bool HoldsAnElement(const Element& element) {
  if (element.kind != Kind::Group) return true;
  for (const auto& child : element.children)
    if (HoldsAnElement(child)) return true;
  return false;
}

namespace {

std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

void Quote(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  out += '"';
}

// The rows in view, as the list's count counts them: its headers and footers are cells but no rows.
int VisibleRows(const Element& element) {
  int rows = 0;
  for (const auto& child : element.children)
    rows += child.kind == Kind::Cell ? (child.row ? 1 : 0) : VisibleRows(child);
  return rows;
}

void Line(const Element& element, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  if (element.kind != Kind::Group) {
    out += KindName(element.kind);
    out += ' ';
  }
  out += element.segment;
  switch (element.kind) {
    case Kind::Text:
    case Kind::Badge:
      out += ' ';
      Quote(out, element.text);
      break;
    case Kind::Image:
      if (!element.image.empty()) out += " '" + element.image + "'";
      break;
    case Kind::Toggle: out += element.on ? " on" : " off"; break;
    case Kind::Slider:
      out += " " + Number(element.value) + " in " + Number(element.minValue) + ".." + Number(element.maxValue);
      break;
    case Kind::Input:
      out += ' ';
      Quote(out, element.text);
      if (element.text.empty() && !element.label.empty()) {
        out += " placeholder ";
        Quote(out, element.label);
      }
      break;
    case Kind::Dropdown:
      out += ' ';
      Quote(out, element.text);
      out += " " + std::to_string(static_cast<int>(element.value) + 1) + " of " + std::to_string(element.count);
      break;
    case Kind::List: out += " " + std::to_string(VisibleRows(element)) + " of " + std::to_string(element.count) + " in view"; break;
    case Kind::Tabs: out += " " + std::to_string(element.count) + " tabs"; break;
    default: break;
  }
  if ((element.kind == Kind::Button || element.kind == Kind::Toggle || element.kind == Kind::Cell) && !element.label.empty()) {
    out += ' ';
    Quote(out, element.label);
  }
  if (element.actionable && !element.interactable) out += " (not interactable)";
  if (element.selected) out += " (selected)";
  if (element.actionable) out += "  @" + element.path;
  out += '\n';
  for (const auto& child : element.children)
    if (HoldsAnElement(child)) Line(child, depth + 1, out);
}

nlohmann::ordered_json ElementJson(const Element& element) {
  nlohmann::ordered_json json;
  json["kind"] = KindName(element.kind);
  json["name"] = element.name;
  json["path"] = element.path;
  if (!element.text.empty() || element.kind == Kind::Text || element.kind == Kind::Input) json["text"] = element.text;
  if (!element.label.empty()) json["label"] = element.label;
  if (!element.image.empty()) json["image"] = element.image;
  if (element.actionable) {
    json["actionable"] = true;
    json["interactable"] = element.interactable;
    json["selected"] = element.selected;
    json["x"] = element.x;
    json["y"] = element.y;
  }
  if (element.kind == Kind::Toggle) json["on"] = element.on;
  if (element.kind == Kind::Slider) {
    json["value"] = element.value;
    json["min"] = element.minValue;
    json["max"] = element.maxValue;
  }
  if (element.kind == Kind::Dropdown) json["value"] = static_cast<int>(element.value);
  if (element.count >= 0) json["count"] = element.count;
  auto children = nlohmann::ordered_json::array();
  for (const auto& child : element.children)
    if (HoldsAnElement(child)) children.push_back(ElementJson(child));
  if (!children.empty()) json["elements"] = std::move(children);
  return json;
}

}  // namespace

std::string ToText(const std::vector<Screen>& screens) {
  std::string out;
  if (screens.empty()) return "no screen is shown\n";
  for (const auto& screen : screens) {
    out += "screen " + screen.name + '\n';
    for (const auto& child : screen.root.children)
      if (HoldsAnElement(child)) Line(child, 1, out);
  }
  return out;
}

nlohmann::ordered_json ToJson(const Screen& screen) {
  nlohmann::ordered_json json;
  json["screen"] = screen.name;
  auto elements = nlohmann::ordered_json::array();
  for (const auto& child : screen.root.children)
    if (HoldsAnElement(child)) elements.push_back(ElementJson(child));
  json["elements"] = std::move(elements);
  return json;
}

}  // namespace Engine::Reader
