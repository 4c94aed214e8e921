#pragma once
// A particle effect, as state: nothing is emitted, simulated or drawn here. It knows whether it
// plays, how many particles are alive (set by the host or a test) and the sprites of its
// texture-sheet animation (the frames its particles show), which bindings and effects swap, and
// the start colour new particles take: one colour, or a range the emitter picks between.
//
//   auto particles = object->AddComponent<ParticleSystem>();
//   particles->textureSheetAnimation().AddSprite(star);
//   particles->textureSheetAnimation().SetSprite(0, spark);   // index outside: ArgumentOutOfRangeException
//   particles->Play();
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Component.h"

namespace Engine {

class Sprite;

class ParticleSystem : public Component {
 public:
  // A start colour: `color` alone, or the range `colorMin`..`colorMax` in TwoColors mode. Setting
  // the range leaves the mode as it is (the designer chose it).
  struct MinMaxGradient {
    enum class Mode { Color = 0, TwoColors = 2 };
    Mode mode = Mode::Color;
    Color color = Color::white();
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    static MinMaxGradient Single(Color value) { return {Mode::Color, value, value, value}; }
    static MinMaxGradient Range(Color min, Color max) { return {Mode::TwoColors, max, min, max}; }
  };

  const MinMaxGradient& startColor() const noexcept { return startColor_; }
  void SetStartColor(const MinMaxGradient& value) noexcept { startColor_ = value; }

  class TextureSheetAnimationModule {
   public:
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    std::shared_ptr<Sprite> GetSprite(int index) const {
      Check(index);
      return sprites_[static_cast<std::size_t>(index)];
    }
    void SetSprite(int index, std::shared_ptr<Sprite> sprite) {
      Check(index);
      sprites_[static_cast<std::size_t>(index)] = std::move(sprite);
    }
    void AddSprite(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

    bool enabled = false;

   private:
    void Check(int index) const {
      if (index < 0 || index >= spriteCount())
        throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
    std::vector<std::shared_ptr<Sprite>> sprites_;
  };

  TextureSheetAnimationModule& textureSheetAnimation() noexcept { return textureSheetAnimation_; }
  const TextureSheetAnimationModule& textureSheetAnimation() const noexcept { return textureSheetAnimation_; }

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const noexcept { return playing_; }
  // The live particles; stopping leaves those already emitted.
  int particleCount() const noexcept { return particleCount_; }
  void SetParticleCount(int count) noexcept { particleCount_ = count < 0 ? 0 : count; }

 private:
  TextureSheetAnimationModule textureSheetAnimation_;
  MinMaxGradient startColor_;
  bool playing_ = false;
  int particleCount_ = 0;
};

}  // namespace Engine
