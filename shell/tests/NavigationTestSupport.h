#pragma once
// Shared pieces of the navigation-bar tests: the remote variables as the marketing service would
// hand them over, a style bootstrap that records the states it applies, a spinner, and a mission
// tile presenter that answers as a test scripts it.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/presentation/IMissionOverviewTilePresenter.h"

namespace VNT::Shell::Testing {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using State = Orvex::UI::StyleBootstrap::State;

// "Event" as a dictionary variable, the excluded collections as a text variable and the
// season-reset trackers' switch.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> event = std::make_shared<Dictionary>();
  std::string excludedCollections;
  bool trackersActive = false;  // "SeasonReset.Trackers.Active"

  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    if (name == "Event" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>()) return &event;
    if (name == "Missions.ExcludedCollectionsForEventIndicator" && type == Engine::TypeOf<std::string>())
      return &excludedCollections;
    if (name == "SeasonReset.Trackers.Active" && type == Engine::TypeOf<bool>()) return &trackersActive;
    return nullptr;
  }
};

// One "Event" entry: {"Shop": shop}.
inline Value EventEntry(std::shared_ptr<Dictionary> shop) {
  auto entry = std::make_shared<Dictionary>();
  entry->Set("Shop", Value(std::move(shop)));
  return Value(entry);
}
inline std::shared_ptr<Dictionary> Shop(bool enabled, std::int64_t start, std::int64_t end, std::int64_t earn = 0) {
  auto shop = std::make_shared<Dictionary>();
  shop->Set("isEnabled", Value(enabled));
  shop->Set("startTimestamp", Value(start));
  shop->Set("endTimestamp", Value(end));
  shop->Set("earnTimestamp", Value(earn));
  return shop;
}

class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  explicit RecordingStyle(std::shared_ptr<std::vector<State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<State>> _applied;
};

class Spinner final : public Orvex::UI::UIActivityIndicator {
 public:
  int shows = 0;
  bool shown = false;

 protected:
  void Show(bool) override {
    ++shows;
    shown = true;
  }
  void Hide(bool) override { shown = false; }
};

class ScriptedMissionPresenter final : public Missions::IMissionOverviewTilePresenter {
 public:
  std::shared_ptr<Missions::IMissionOverviewTileView> view;
  int loads = 0;
  int unbinds = 0;

  void Bind(std::shared_ptr<Missions::IMissionOverviewTileView> boundView) override { view = std::move(boundView); }
  void Unbind() override {
    ++unbinds;
    view.reset();
  }
  Engine::Task<void> LoadDataAsync() override {
    ++loads;
    return Engine::CompletedTask();
  }
};

}  // namespace VNT::Shell::Testing
