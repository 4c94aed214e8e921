#pragma once
// Embed: makes a screen fill its container. In this order: anchors (0,0)-(1,1), pivot (0.5,0.5),
// anchored position (0,0) and size delta = the parent's size delta; the parent becomes the child's
// parent without keeping the child's world position; then both offsets (0,0). Main thread.
namespace Engine {
class RectTransform;
}

namespace Orvex::Presentation::RectTransformExtensions {

void Embed(Engine::RectTransform& childRectTransform, Engine::RectTransform& parentRectTransform);

}  // namespace Orvex::Presentation::RectTransformExtensions
