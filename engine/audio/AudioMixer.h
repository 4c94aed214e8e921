#pragma once
// An audio mixer with exposed parameters (decibels, by name) and its groups. Setting or reading a
// parameter the mixer does not expose answers false and changes nothing.
//
//   auto master = AudioMixer::Create("Master", {{"MasterVolume", 0}});
//   auto ui = master->AddGroup("UI");
//   master->SetFloat("MasterVolume", -80);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  explicit AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer)
      : Object(std::move(name)), mixer_(std::move(mixer)) {}
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

 private:
  std::weak_ptr<AudioMixer> mixer_;
};

class AudioMixer : public Object {
 public:
  static std::shared_ptr<AudioMixer> Create(std::string name, std::map<std::string, float> exposedParameters) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name), std::move(exposedParameters)));
  }

  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name) {
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::weak_ptr<AudioMixer>(SharedAs<AudioMixer>()));
    groups_.push_back(group);
    return group;
  }
  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const noexcept { return groups_; }

  bool SetFloat(const std::string& name, float value) {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    found->second = value;
    return true;
  }
  bool GetFloat(const std::string& name, float& value) const {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    value = found->second;
    return true;
  }

 private:
  AudioMixer(std::string name, std::map<std::string, float> parameters)
      : Object(std::move(name)), parameters_(std::move(parameters)) {}
  std::map<std::string, float> parameters_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace Engine
