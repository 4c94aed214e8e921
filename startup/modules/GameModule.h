#pragma once
// A game module's entry: its name, the modules it needs, and what it adds to the shared start-up
// wiring. The game-level registrators call each composed module's hook at their own place, in the
// order the modules were composed; a hook a module does not override adds nothing.
//
//   class PlayersModule final : public Startup::GameModule {
//    public:
//     std::string_view Name() const override { return "Players"; }
//     void RegisterListeners(Orvex::Actions::IOrvexScriptableActionHandlerRegistrator* self) override;
//   };
//
// Ordered shared groups (the content and user preload groups) take contributions at slots
// (PreloadContributions.h): the group is built by sorting them, so the composition order of the
// modules never changes a group's order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Core {
class BaseConfigAsset;
class DependencyContainer;
}
namespace Orvex::Actions {
class IOrvexScriptableActionHandlerRegistrator;
}

namespace VNT::Startup {

struct PreloadContributions;
class GameRegistrations;

// A configuration asset that typed references load by its own type (a calculator a binding names):
// `registration` registers the asset read from the data file `key` under that type, and throws when
// the file holds another type.
struct TypedConfigAsset {
  const char* key;
  void (*registration)(const std::string& key, const std::shared_ptr<Orvex::Core::BaseConfigAsset>& asset);
};

class GameModule {
 public:
  using Container = Orvex::Core::DependencyContainer;
  using HandlerRegistrator = Orvex::Actions::IOrvexScriptableActionHandlerRegistrator;

  virtual ~GameModule() = default;
  virtual std::string_view Name() const = 0;
  // The modules (by name) whose types this one's contributions name.
  virtual std::vector<std::string_view> Needs() const { return {}; }

  // The game-level dependency registrator's entries, at their places (GameRegistrations.h).
  virtual void RegisterDependencies(GameRegistrations&) {}
  // The game's data, logic and presentation registrators' places.
  virtual void RegisterData(Container&) {}
  virtual void RegisterLogic(Container&) {}
  virtual void RegisterPresentation(Container&) {}
  // The module's screen templates, registered by key (Engine::AssetRegistry::RegisterPrefab) where
  // the game instantiates them (routes, tabs, overlays); run after the presentation registrations.
  virtual void RegisterTemplates() {}

  // The game-level handler registrator's places, in the order it runs them.
  virtual void RegisterActionHandlers(HandlerRegistrator*) {}
  // Members and handlers of the shared preload groups, at their slots.
  virtual void ContributePreloads(PreloadContributions&) {}
  // Preload groups the module owns whole (created after the shared ones).
  virtual void RegisterPreloadGroups(HandlerRegistrator*) {}
  virtual void RegisterListeners(HandlerRegistrator*) {}
  // Entries of the per-type tables (consumable apply, entity assign, entity remove).
  virtual void AddTableEntries() {}

  // The configuration-asset types of the module's data files (overlay definitions and content
  // restrictions), registered before the files are loaded; idempotent.
  virtual void RegisterAssetTypes() {}
  // The module's typed configuration assets, registered when the start-up's listed assets are
  // read from their data files (before the splash).
  virtual std::vector<TypedConfigAsset> TypedConfigAssets() const { return {}; }
};

}  // namespace VNT::Startup
