/*
 * Gives the overlay and restriction tests a signed-in world without a server: the fixture fills
 * the session variables and opens a preferences database of its own for each test. League reads go
 * to scripted actions, which answer from a function the test sets and record how they were asked.
 * A test calls InLeague to choose the league and hands the shared members to the code under test.
 * It can then compare the call counts with what that code should have requested.
 */
#pragma once
// Shared pieces of the overlay-definition and restriction tests: the session of a user with a
// franchise and a league, preferences in a real SQLite file, and scripted league reads that count
// how often the server would be asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/content/PlayerPrefs.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Shell::Testing {

// An action whose answer the test scripts; `calls` counts the asks, `inputs` keeps the last.
template <class TInterface, class TInput, class TOutput>
class ScriptedAction final : public TInterface {
 public:
  // Until a test replaces it, the answer is a default-built output, which for the pointer outputs
  // used here is null.
  std::function<TOutput(const TInput&)> answer = [](const TInput&) { return TOutput{}; };
  int calls = 0;
  TInput input{};

  Engine::Task<bool> ValidateAsync(TInput) override { co_return true; }
  // The count and the input are stored before the answer runs, so a scripted answer can depend on
  // `calls`, for instance null on call 1 and a format on call 2.
  Engine::Task<TOutput> ProcessAsync(TInput value) override {
    ++calls;
    input = value;
    co_return answer(value);
  }
};

using FormatAction = ScriptedAction<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction, Leagues::LeagueFranchiseInput,
                                    Leagues::FranchiseFormatPtr>;
using StandingAction =
    ScriptedAction<Leagues::IStandingGetAllInLeagueByFranchiseAction, Leagues::LeagueFranchiseInput, Leagues::StandingPtr>;

inline Leagues::FranchiseFormatPtr Format(bool eliminated) {
  auto format = std::make_shared<Leagues::FranchiseFormat>();
  format->isEliminated = eliminated;
  return format;
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes running at the same time out of each other's
    // database.
    folder = std::filesystem::temp_directory_path() /
             ("vnt-shell-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // SQLite creates a missing database file but not a missing folder, so the folder comes first.
    std::filesystem::create_directories(folder);
    Engine::PlayerPrefs::Open((folder / "playerprefs.sqlite").string());
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 77;
    current->tierPoints = 40;
    franchise->SetCurrent(current);
  }
  void TearDown() override {
    // The database is closed before its file is deleted with the folder.
    Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
  }
  // Each call sets a new view model, so a test can move to another week by calling again. SetUp
  // sets no league.
  void InLeague(std::int64_t id, std::int32_t week, std::int32_t franchiseCount = 32) {
    auto current = std::make_shared<Leagues::LeagueViewModel>();
    current->id = id;
    current->week = week;
    current->franchiseCount = franchiseCount;
    league->SetCurrent(current);
  }

  std::filesystem::path folder;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Leagues::LeagueSessionVariable> league = std::make_shared<Leagues::LeagueSessionVariable>();
  std::shared_ptr<FormatAction> formats = std::make_shared<FormatAction>();
  std::shared_ptr<StandingAction> standings = std::make_shared<StandingAction>();
};

}  // namespace VNT::Shell::Testing
