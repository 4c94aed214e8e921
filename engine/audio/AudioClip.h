#pragma once
// A sound asset: a name and a length in seconds (what scheduling needs; no samples headless).
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, float lengthSeconds) : Object(std::move(name)), length_(lengthSeconds) {}
  float length() const noexcept { return length_; }

 private:
  float length_;
};

}  // namespace Engine
