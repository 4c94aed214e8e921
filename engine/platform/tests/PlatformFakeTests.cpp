/*
 * Checks the fakes for consent, Apple sign-in, age signals, Play Games sign-in and the advertising
 * id. They share a pattern: a request is held with its callback until the test answers it, or is
 * answered at once from preset fields. The tests fix which request an answer reaches, when the
 * callback runs and on which thread. Apple sign-in adds a step, since its answers stay queued
 * until the manager is updated.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Exceptions.h"
#include "engine/platform/FakeAdvertisingIdClient.h"
#include "engine/platform/FakeAgeSignals.h"
#include "engine/platform/FakeAppleSignIn.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/platform/FakePlayGamesSignIn.h"

namespace Engine {
namespace {

// Serves both callback interfaces by turning each call into one line of text, so a test can
// compare outcomes as strings. It has no lock: an answer given on another thread must be finished
// before the test reads the fields.
class Callback final : public IConsentSdkCallback, public IAgeGatingAndroidCallback {
 public:
  std::vector<std::string> heard;
  // Thread of the latest call only; earlier ones are overwritten.
  std::thread::id thread;
  void onRequestConsentFinished(bool given) override { Hear(given ? "request:true" : "request:false"); }
  void onRequestConsentFailed(std::int32_t code, std::string m) override { Hear("request-failed:" + std::to_string(code) + m); }
  void onManageConsentFinished(bool given) override { Hear(given ? "manage:true" : "manage:false"); }
  void onManageConsentFailed(std::int32_t code, std::string m) override { Hear("manage-failed:" + std::to_string(code) + m); }
  void onResult(std::string json) override { Hear(json); }

 private:
  void Hear(std::string what) {
    heard.push_back(std::move(what));
    thread = std::this_thread::get_id();
  }
};

TEST(ConsentSdkFakeTest, HeldRequestsAreAnsweredOldestFirstAndAtOnceModeAnswersInsideTheCall) {
  FakeConsentSdk sdk;
  auto first = std::make_shared<Callback>();
  auto second = std::make_shared<Callback>();
  sdk.requestConsentIfRequired(AndroidActivity::Current(), first);
  // A missing activity is accepted and recorded under an empty name, as checked at the end of this
  // part.
  sdk.requestConsentIfRequired(nullptr, second);
  EXPECT_TRUE(first->heard.empty());
  EXPECT_TRUE(sdk.FinishRequest(true));
  // Goes to the second request, because the first was already answered and removed.
  EXPECT_TRUE(sdk.FailRequest(7, "x"));
  EXPECT_FALSE(sdk.FinishRequest(true)) << "nothing left to answer";
  EXPECT_EQ(first->heard, std::vector<std::string>{"request:true"});
  EXPECT_EQ(second->heard, std::vector<std::string>{"request-failed:7x"});
  EXPECT_EQ(sdk.ActivityNames()[1], "");

  sdk.answerAtOnce = true;
  // In at-once mode this field supplies the answer, hence "manage:false" without any finishing
  // call.
  sdk.consentGiven = false;
  auto third = std::make_shared<Callback>();
  sdk.manageConsent(AndroidActivity::Current(), third);
  EXPECT_EQ(third->heard, std::vector<std::string>{"manage:false"});

  auto fourth = std::make_shared<Callback>();
  // Has to be off before the fourth request, or it would be answered inside the call and leave
  // nothing for the other thread.
  sdk.answerAtOnce = false;
  sdk.requestConsentIfRequired(AndroidActivity::Current(), fourth);
  EXPECT_TRUE(sdk.FinishRequestOnAnotherThread(true));
  EXPECT_NE(fourth->thread, std::this_thread::get_id());
}

TEST(AppleSignInFakeTest, AnswersArriveOnlyThroughUpdate) {
  auto apple = std::make_shared<FakeAppleSignIn>();
  auto manager = apple->Create();
  std::vector<std::string> heard;
  manager->LoginWithAppleId({}, [&](std::shared_ptr<IAppleCredential> c) { heard.push_back("ok:" + c->User()); },
                            [&](std::shared_ptr<IAppleError> e) { heard.push_back("error:" + e->LocalizedDescription()); });
  // Same handlers as the first login, so only the order of the lines tells which login got which
  // answer.
  manager->LoginWithAppleId({}, [&](std::shared_ptr<IAppleCredential> c) { heard.push_back("ok:" + c->User()); },
                            [&](std::shared_ptr<IAppleError> e) { heard.push_back("error:" + e->LocalizedDescription()); });
  // Reports that a login was waiting, not that it has heard: the answer is queued for Update. The
  // first login gets the error, the second the credential.
  EXPECT_TRUE(apple->Fail(1001, "The user canceled."));
  EXPECT_TRUE(apple->SucceedWithAppleId("u1", {'c'}));
  EXPECT_FALSE(apple->Fail(1, "none left"));
  EXPECT_TRUE(heard.empty()) << "nothing before the frame step";
  manager->Update();
  EXPECT_EQ(heard, (std::vector<std::string>{"error:The user canceled.", "ok:u1"}));
  manager->Update();
  EXPECT_EQ(heard.size(), 2u) << "each answer once";
}

TEST(AgeSignalsFakeTest, RecordsTheCallAndHoldsItsCallbackUntilAnswered) {
  auto signals = std::make_shared<FakeAgeSignals>();
  auto plugin = signals->Create(AndroidActivity::Current());
  auto callback = std::make_shared<Callback>();
  plugin->getAgeStatus(13, callback, 0);
  ASSERT_EQ(signals->Calls().size(), 1u);
  EXPECT_EQ(signals->Calls()[0].minimumAge, 13);
  EXPECT_TRUE(signals->AnswerOnAnotherThread("{}"));
  // The JSON text arrives unchanged.
  EXPECT_EQ(callback->heard, std::vector<std::string>{"{}"});
  EXPECT_NE(callback->thread, std::this_thread::get_id());

  // A non-empty text here makes Create throw instead of returning a plugin.
  signals->creationFailure = "no class";
  EXPECT_THROW(signals->Create(nullptr), Exception);
}

TEST(SmallServiceFakesTest, AnswerAsScripted) {
  FakePlayGamesSignIn games;
  games.holdSignIn = true;
  std::vector<PlayGamesSignInStatus> statuses;
  games.Authenticate([&](PlayGamesSignInStatus s) { statuses.push_back(s); });
  EXPECT_TRUE(statuses.empty());
  EXPECT_TRUE(games.AnswerSignIn(PlayGamesSignInStatus::Canceled));
  EXPECT_EQ(statuses, std::vector<PlayGamesSignInStatus>{PlayGamesSignInStatus::Canceled});

  FakeAdvertisingIdClient ids;
  ids.id = "ad-1";
  EXPECT_EQ(ids.getAdvertisingIdInfo(AndroidActivity::Current())->getId(), "ad-1");
  ids.failure = "Play services missing";
  EXPECT_THROW(ids.getAdvertisingIdInfo(nullptr), Exception);
  // The failing call counts too, so it is recorded before or despite the exception.
  EXPECT_EQ(ids.Calls().size(), 2u);
}

}  // namespace
}  // namespace Engine
