/*
 * Writes a UI tree as text, depth first. Describe starts Line at the root; Line appends one
 * object's line to the shared string and then calls itself for the children, one level deeper.
 */
#include "engine/ui/UIDump.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDumpDescribable.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UIDump {

namespace {

std::string Number(float v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  std::string s = buffer;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A small negative such as -0.001 prints as -0.00 and is cut to -0.
  if (s == "-0") s = "0";
  return s;
}

void Line(const GameObject& o, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o.Name();
  if (!o.ActiveSelf()) {
    out += " (inactive)\n";
    return;
  }
  if (const RectTransform* t = RectTransform::Of(&o)) {
    auto c = t->GetWorldCorners();
    // Rotation or mirroring can make any corner the lowest, so the extent is taken over all of
    // them.
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const auto& p : c) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    out += " [" + Number(x0) + "," + Number(y0) + " " + Number(x1 - x0) + "x" + Number(y1 - y0) + "]";
  }
  if (auto canvas = o.GetComponent<Canvas>(); canvas && !canvas->Enabled()) out += " (hidden)";
  // An object without an enabled group of its own prints no flags, even where an ancestor's group
  // affects it.
  if (auto group = o.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    if (group->alpha() != 1) out += " alpha=" + Number(group->alpha());
    if (!CanvasGroup::IsInteractableInHierarchy(&o)) out += " (not interactable)";
    if (!CanvasGroup::BlocksRaycastsInHierarchy(&o)) out += " (no raycasts)";
  }
  std::string words;
  for (const auto& c : o.Components()) {
    auto* d = dynamic_cast<const IDumpDescribable*>(c.get());
    if (!d || c->IsDestroyed()) continue;
    std::string w = d->DumpDescription();
    if (w.empty()) continue;
    if (!words.empty()) words += "; ";
    words += w;
  }
  if (!words.empty()) out += " | " + words;
  out += "\n";
  for (const auto& child : o.Children()) Line(*child, depth + 1, out);
}

}  // namespace

std::string Describe(const GameObject& root) {
  std::string out;
  Line(root, 0, out);
  return out;
}

}  // namespace Engine::UIDump
