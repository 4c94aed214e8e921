#pragma once
// What the tests of the game's local notification types share: scripted actions registered in the
// container under their interfaces, the session's current user, franchise 42, league and tier, an
// in-memory shared cache, the real season view model mapper over settings whose schedule the test
// gives, and the English table "Notifications" whose bodies show their arguments.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/core/storage/InMemoryCache.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/notifications/tests/NotificationsTestSupport.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications::Testing {

inline constexpr std::int64_t kFranchiseId = 42;

template <class I, class TOut>
struct OutputStub final : I {
  std::function<TOut()> answer = [] { return TOut{}; };
  int calls = 0;
  Engine::Task<TOut> ProcessAsync() override {
    ++calls;
    try {
      return Engine::Task<TOut>::FromResult(answer());
    } catch (...) {
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

template <class I, class TIn, class TOut>
struct InputStub final : I {
  std::function<TOut(const TIn&)> answer = [](const TIn&) { return TOut{}; };
  std::vector<TIn> inputs;
  Engine::Task<bool> ValidateAsync(TIn) override { return Engine::CompletedTask(true); }
  Engine::Task<TOut> ProcessAsync(TIn input) override {
    inputs.push_back(input);
    try {
      return Engine::Task<TOut>::FromResult(answer(input));
    } catch (...) {
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

// Settings view models straight from the records: start = previous start + 1, end = previous start
// + previous duration, next start as given; the fixture limit is the test's.
struct SettingsMapper final : Modes::ISeasonSettingViewModelMapper {
  std::int32_t maxFixtures = 0;
  Modes::SeasonSettingViewModelPtr MapSingle(const Modes::SeasonSettingsPtr& settings) override {
    auto model = std::make_shared<Modes::SeasonSettingViewModel>();
    model->id = settings->id;
    model->startTimestamp = settings->previousStartTimestamp + 1;
    model->endTimestamp = settings->previousStartTimestamp + settings->previousDuration;
    model->nextStartTimestamp = settings->nextStartTimestamp;
    model->matchMode = settings->matchMode;
    model->maxFixtures = maxFixtures;
    model->serverDateTime = Orvex::Core::ServerDateTime::Instance();
    return model;
  }
  std::vector<Modes::SeasonSettingViewModelPtr> MapMany(const std::vector<Modes::SeasonSettingsPtr>& list) override {
    std::vector<Modes::SeasonSettingViewModelPtr> out;
    for (const auto& s : list) out.push_back(MapSingle(s));
    return out;
  }
};

class LocalTypesTest : public NotificationsTest {
 protected:
  void SetUp() override {
    NotificationsTest::SetUp();
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Notifications", "en");
    table->AddEntry("Title", "Come back");
    table->AddEntry("Plain", "Nothing to fill");
    table->AddEntry("One", "[{0}]", false);
    table->AddEntry("Three", "[{0}|{1}|{2}]", false);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Leagues::ILeague>(league);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchiseId;
    current->name = "Home Hawks";
    franchise->SetCurrent(current);
    auto signedIn = std::make_shared<Account::UserViewModel>();
    signedIn->id = 7;
    signedIn->name = "Casey";
    user->SetCurrent(signedIn);
    for (auto& registration : pending) registration();
    pending.clear();
    ready = true;
  }
  void TearDown() override {
    Engine::LocalizationSettings::Reset();
    NotificationsTest::TearDown();
  }

  // Registers the stub under I once the container is set up (members are made before SetUp).
  template <class I, class S>
  std::shared_ptr<S> Register(std::shared_ptr<S> stub) {
    auto registration = [stub] { Orvex::Core::DependencyContainer::Instance().RegisterSingleton<I>(std::static_pointer_cast<I>(stub)); };
    if (ready)
      registration();
    else
      pending.push_back(registration);
    return stub;
  }

  // A definition with id 5, the title "Come back" and the body `body`, injected from the container.
  template <class T>
  std::shared_ptr<T> Make(const std::string& body = "Plain") {
    auto definition = Definition<T>(5, "type");
    definition->titleLocalization = Engine::LocalizedString("Notifications", "Title");
    definition->bodyLocalization = Engine::LocalizedString("Notifications", body);
    keep.push_back(definition);
    return definition;
  }
  void Inject() { CollectionOf(keep)->Initialize(); }

  // Runs the task to its end; its failure, if any.
  std::exception_ptr Run(Engine::Task<void> task) {
    engine.RunUntil([&task] { return task.IsCompleted(); });
    EXPECT_TRUE(task.IsCompleted());
    return task.IsFaulted() ? task.Exception() : nullptr;
  }
  void RunAll(const std::vector<std::shared_ptr<LocalMobileNotificationDefinition>>& definitions) {
    for (const auto& d : definitions) EXPECT_EQ(Run(d->Create()), nullptr) << d->name;
  }
  // Lets the runs the handlers started finish.
  void Settle() { engine.RunFrames(2); }

  void SetLeague(std::int32_t franchiseCount, std::int64_t id = 12, std::int32_t week = 3) {
    auto model = std::make_shared<Leagues::LeagueViewModel>();
    model->id = id;
    model->franchiseCount = franchiseCount;
    model->week = week;
    league->SetCurrent(model);
  }

  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Leagues::LeagueSessionVariable> league = std::make_shared<Leagues::LeagueSessionVariable>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::vector<std::shared_ptr<LocalMobileNotificationDefinition>> keep;

 private:
  std::vector<std::function<void()>> pending;
  bool ready = false;
};

}  // namespace VNT::Notifications::Testing
