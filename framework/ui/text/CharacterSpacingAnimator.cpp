/*
 * Animates the spacing of a text's characters by moving the four vertices of each visible one.
 * Play copies the laid-out vertices and starts a tween that takes a value from zero to the
 * configured spacing. On each update that value becomes a step per character, and a character's
 * shift is the step times its distance from the edge or centre the text spreads from. Shifts are
 * applied to the copy and never to the previous frame's result, so they do not add up. The moved
 * vertices are then copied to the render meshes and handed to the text.
 */
#include "framework/ui/text/CharacterSpacingAnimator.h"

#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Orvex::UI {

void CharacterSpacingAnimator::Start() {
  if (_playOnStart) Play();
}

Engine::Tween CharacterSpacingAnimator::Play() {
  // Two animations would write the same vertices: the newer one wins outright.
  if (_activeTween) _activeTween.Kill();
  // The old handle is dropped before the steps that can throw, so a bad mode or direction does not
  // leave a killed tween behind as the active one.
  _activeTween = Engine::Tween();
  if (auto* text = _textComponent.get()) {
    // The mesh is regenerated before it is copied, because an interrupted animation has left
    // shifted vertices in it and the copy must hold the plain layout.
    text->ForceMeshUpdate();
    _originalMeshInfos.clear();
    for (const auto& mesh : text->textInfo().meshInfo) _originalMeshInfos.push_back(mesh.vertices);
  }
  PrepareVertexPositions();
  AnimateVertexPositions();
  return _activeTween;
}

void CharacterSpacingAnimator::PrepareVertexPositions() { PlaceAll(_characterSpacing); }

void CharacterSpacingAnimator::AnimateVertexPositions() {
  if (_animationMode != AnimationMode::Parallel) throw Engine::ArgumentOutOfRangeException("animationMode");
  value_ = {};
  // The setter, update and completion callbacks lock this first, so a tween that outlives the
  // component writes nothing through it.
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  auto tween = Engine::Tweening::To<Engine::Vector3>(
      [this] { return value_; },
      [this, weak](Engine::Vector3 v) {
        if (weak.lock()) value_ = v;
      },
      _characterSpacing, _duration);
  tween.SetEase(_ease == Engine::Ease::Unset ? Engine::Tweening::defaultEaseType : _ease);
  // Ties the tween to the game object, so that it does not run on after its owner.
  if (auto owner = GameObjectPtr()) tween.SetLink(*owner);
  tween.OnUpdate([this, weak] {
    if (weak.lock()) PlaceAll(value_);
  });
  // Places the characters once more from the final value, so the end pose does not hang on a last
  // update call.
  tween.OnComplete([this, weak] {
    if (weak.lock()) PlaceAll(value_);
  });
  _activeTween = tween;
}

// Turns the tween value into a signed step. Growing uses the value itself, shrinking what is left
// of the full spacing: with a spacing of 10 and a value of 4, Left gives 4 or 6 and Right gives -4
// or -6. The signs match the formulas in UpdateCharacterVertexPosition, so change the two
// together. z is passed on but not applied there.
Engine::Vector3 CharacterSpacingAnimator::GetDeltaVector(Engine::Vector3 v) const {
  const Engine::Vector3 s = _characterSpacing;
  const bool grow = _growthDirection == GrowthDirection::Grow;
  if (!grow && _growthDirection != GrowthDirection::Shrink) throw Engine::ArgumentOutOfRangeException("growthDirection");
  float dx = 0, dy = 0;
  switch (_horizontalSpacingDirection) {
    case HorizontalSpacingDirection::None: break;
    case HorizontalSpacingDirection::Left:
    case HorizontalSpacingDirection::Middle: dx = grow ? v.x : s.x - v.x; break;
    case HorizontalSpacingDirection::Right: dx = grow ? -v.x : v.x - s.x; break;
    default: throw Engine::ArgumentOutOfRangeException("horizontalSpacingDirection");
  }
  switch (_verticalSpacingDirection) {
    case VerticalSpacingDirection::None: break;
    case VerticalSpacingDirection::Top:
    case VerticalSpacingDirection::Center:
    case VerticalSpacingDirection::Bottom: dy = grow ? -v.y : v.y - s.y; break;
    default: throw Engine::ArgumentOutOfRangeException("verticalSpacingDirection");
  }
  return {dx, dy, v.z};
}

// Decides whether the outermost character stays put (a shift of 0 steps) or moves by one step too.
// Left and Bottom count from the last character and need 1 to hold it still, while Right and Top
// count from the first and need 0. The one offset serves both axes.
float CharacterSpacingAnimator::GetFirstLeadingOffset() const {
  if (_horizontalSpacingDirection == HorizontalSpacingDirection::Right || _verticalSpacingDirection == VerticalSpacingDirection::Top)
    return _isFirstLeading ? 0.f : 1.f;
  return _isFirstLeading ? 1.f : 0.f;
}

void CharacterSpacingAnimator::PlaceAll(Engine::Vector3 v) {
  auto* text = _textComponent.get();
  if (text == nullptr) return;
  const Engine::Vector3 step = GetDeltaVector(v);
  const int n = static_cast<int>(text->textInfo().characterInfo.size());
  // `false` postpones the upload, so the meshes are sent once per frame and not once per
  // character.
  for (int i = 0; i < n; ++i) UpdateCharacterVertexPosition(i, step, false);
  UpdateMeshes();
}

void CharacterSpacingAnimator::UpdateCharacterVertexPosition(int index, Engine::Vector3 step, bool forceUpdateMeshes) {
  auto* text = _textComponent.get();
  if (text == nullptr) return;
  auto& info = text->textInfo();
  const int n = static_cast<int>(info.characterInfo.size());
  if (index < 0 || index >= n) return;
  const auto& c = info.characterInfo[static_cast<size_t>(index)];
  // Invisible characters have no vertices to move, but they still count in `index` and `n`, so a
  // space keeps its share of the spacing.
  if (!c.isVisible) return;
  const float i = static_cast<float>(index), count = static_cast<float>(n), o = GetFirstLeadingOffset();
  float h = 0, vert = 0;
  // The shift is subtracted below. For four characters, a step of 10 and an offset of 1, Left
  // gives 30, 20, 10, 0, so the last one stays and the others move left. Middle gives 15, 5, -5,
  // -15, spreading evenly about the centre.
  switch (_horizontalSpacingDirection) {
    case HorizontalSpacingDirection::None: break;
    case HorizontalSpacingDirection::Left: h = step.x * (count - i - o); break;
    case HorizontalSpacingDirection::Middle: h = -(i - (count - 1) / 2) * step.x; break;
    case HorizontalSpacingDirection::Right: h = step.x * (i + o); break;
    default: throw Engine::ArgumentOutOfRangeException("horizontalSpacingDirection");
  }
  switch (_verticalSpacingDirection) {
    case VerticalSpacingDirection::None: break;
    case VerticalSpacingDirection::Top: vert = step.y * (i + o); break;
    case VerticalSpacingDirection::Center: vert = -(i - (count - 1) / 2) * step.y; break;
    case VerticalSpacingDirection::Bottom: vert = -step.y * (count - i - o); break;
    default: throw Engine::ArgumentOutOfRangeException("verticalSpacingDirection");
  }
  const auto material = static_cast<size_t>(c.materialReferenceIndex);
  // A text regenerated since Play may have more characters than the copy: those are left alone.
  if (c.vertexIndex < 0 || material >= _originalMeshInfos.size() || material >= info.meshInfo.size()) return;
  const auto& original = _originalMeshInfos[material];
  auto& live = info.meshInfo[material].vertices;
  const auto first = static_cast<size_t>(c.vertexIndex);
  // `first + 3` is the last of the character's four vertices; it has to exist in the copy and in
  // the live mesh alike.
  if (first + 3 >= original.size() || first + 3 >= live.size()) return;
  for (size_t k = first; k < first + 4; ++k) live[k] = {original[k].x - h, original[k].y - vert, original[k].z};
  if (forceUpdateMeshes) UpdateMeshes();
}

void CharacterSpacingAnimator::UpdateMeshes() {
  auto* text = _textComponent.get();
  if (text == nullptr) return;
  auto& meshes = text->textInfo().meshInfo;
  for (size_t i = 0; i < meshes.size(); ++i) {
    auto& mesh = meshes[i];
    // The working vertices and the render mesh may differ in length, so only the part they share
    // is copied.
    const size_t n = std::min(mesh.vertices.size(), mesh.mesh.vertices.size());
    for (size_t k = 0; k < n; ++k) mesh.mesh.vertices[k].position = mesh.vertices[k];
    text->UpdateGeometry(mesh.mesh, static_cast<int>(i));
  }
}

}  // namespace Orvex::UI
