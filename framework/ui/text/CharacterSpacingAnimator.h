#pragma once
// Animates the spacing of a text's characters without re-laying it out: character i is displaced
// by a multiple of an animated spacing vector that depends on its index, so the text spreads out
// (Grow) or closes up (Shrink) to the left, the right or both sides, and optionally steps up or
// down. The displacement lasts until the text regenerates.
//
//   animator->SetGrowthDirection(GrowthDirection::Grow);
//   animator->SetHorizontalSpacingDirection(HorizontalSpacingDirection::Middle);
//   animator->SetCharacterSpacing({10, 0, 0});
//   Engine::Tween t = animator->Play();   // a running Play is killed first
//
// Hooks: Start plays when `_playOnStart`. The animation is linked to the object. Main thread only.
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/TextGraphic.h"

namespace Orvex::UI {

class CharacterSpacingAnimator : public Engine::Component {
 public:
  enum class AnimationMode : int { Parallel = 0 };
  enum class GrowthDirection : int { Grow = 0, Shrink = 1 };
  enum class HorizontalSpacingDirection : int { None = 0, Left = 1, Middle = 2, Right = 3 };
  enum class VerticalSpacingDirection : int { None = 0, Top = 1, Center = 2, Bottom = 3 };

  Engine::Tween Play();
  void PlayFromTimeline() { Play(); }

  void SetPlayOnStart(bool value) { _playOnStart = value; }
  void SetFirstLeading(bool value) { _isFirstLeading = value; }
  void SetAnimationMode(AnimationMode value) { _animationMode = value; }
  void SetDuration(float value) { _duration = value; }
  void SetEase(Engine::Ease value) { _ease = value; }
  void SetGrowthDirection(GrowthDirection value) { _growthDirection = value; }
  void SetHorizontalSpacingDirection(HorizontalSpacingDirection value) { _horizontalSpacingDirection = value; }
  void SetVerticalSpacingDirection(VerticalSpacingDirection value) { _verticalSpacingDirection = value; }
  void SetCharacterSpacing(Engine::Vector3 value) { _characterSpacing = value; }

  const Engine::Tween& activeTween() const noexcept { return _activeTween; }

  Engine::ComponentRef<Engine::TextGraphic> _textComponent;

 protected:
  void Start() override;

 private:
  void PrepareVertexPositions();
  void AnimateVertexPositions();
  Engine::Vector3 GetDeltaVector(Engine::Vector3 v) const;
  float GetFirstLeadingOffset() const;
  void PlaceAll(Engine::Vector3 v);
  void UpdateCharacterVertexPosition(int index, Engine::Vector3 step, bool forceUpdateMeshes);
  void UpdateMeshes();

  bool _playOnStart = false;
  bool _isFirstLeading = false;
  AnimationMode _animationMode = AnimationMode::Parallel;
  float _duration = 0;
  Engine::Ease _ease = Engine::Ease::Unset;
  Engine::Tween _activeTween;
  GrowthDirection _growthDirection = GrowthDirection::Grow;
  HorizontalSpacingDirection _horizontalSpacingDirection = HorizontalSpacingDirection::None;
  VerticalSpacingDirection _verticalSpacingDirection = VerticalSpacingDirection::None;
  Engine::Vector3 _characterSpacing;
  std::vector<std::vector<Engine::Vector3>> _originalMeshInfos;  // laid-out vertices per material
  Engine::Vector3 value_;
};

}  // namespace Orvex::UI
