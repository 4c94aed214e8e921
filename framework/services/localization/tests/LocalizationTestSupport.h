/*
 * Gives a test its engine, container and localization state afresh and clears them afterwards. The
 * locale selection, the dependency container and the asset registry are reached through static
 * calls, so they outlive a fixture object and it has to put them in order itself. The members come
 * up first, then the constructor body loads the tables, registers the services and reads the
 * settings asset. Derived tests choose a language with Select and add their own registrations to
 * the same container.
 */
#pragma once
// The localization tests' world: an engine with real stored preferences and the project's content
// folder, the project's locales and string tables (English, German, Polish), the formatter settings
// read from their data file, and the module's registrations over the core services.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/text/CultureInfo.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"

namespace Orvex::Localization::Testing {

class LocalizationFixture : public ::testing::Test {
 protected:
  // Reset comes before Load so that a locale selected earlier does not carry over into this test.
  LocalizationFixture() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto& container = Core::DependencyContainer::Instance();
    container.Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>(Core::DependencyScope::PerResolve);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    container.RegisterSingleton<Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Actions::ScriptableEventListenerRegistry>());
    Core::ConfigAssetRegistry::RegisterType<TimeSpanFormatterSettings>();
    // The cast yields null when the asset does not come back as this type, so a derived fixture
    // has to check settings before using it.
    settings = std::dynamic_pointer_cast<TimeSpanFormatterSettings>(Core::ConfigAssetRegistry::Load("TimeSpanFormatterSettings"));
    if (settings) Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, settings);
  }
  // This body runs before the members are destroyed, so the container lets go of its services
  // while the engine harness still stands.
  ~LocalizationFixture() override {
    Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  static Engine::RuntimeOptions ContentOptions() {
    Engine::RuntimeOptions options;
    options.contentPath = VNT_CONFIG_DIR;
    return options;
  }
  static void Select(const std::string& code) {
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale(code));
  }
  // An empty string means that no locale is selected.
  static std::string Selected() {
    auto locale = Engine::LocalizationSettings::SelectedLocale();
    return locale ? locale->Identifier().Code() : "";
  }

  // Declared first, so it is built before the cultures, preferences and settings below and
  // destroyed after them.
  Engine::Testing::EngineHarness engine{ContentOptions()};
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  Core::ScopedCurrentCulture coreCulture{Core::CultureInfo("en-US")};
  Core::PlayerPrefWrapper prefs;
  std::shared_ptr<TimeSpanFormatterSettings> settings;
};

}  // namespace Orvex::Localization::Testing
