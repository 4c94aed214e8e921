/*
 * Pins down when a session variable raises its update event: on a write of a real value and on
 * NotifyListeners, but not on Reset or on writing a null. Counted subscribes a counter at
 * construction, before the test's first write, so an expected count covers the variable's whole
 * life and grows across the steps of a test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/presentation/presenters/SessionVariable.h"

namespace Orvex::Presentation {
namespace {

struct UserViewModel {
  int64_t id = 0;
};

template <class T>
struct Counted {
  SessionVariable<T> variable;
  int raised = 0;
  Counted() {
    // The callback captures this, so it counts into this very object, which must not be copied or
    // moved.
    variable.onUpdated().Add([this] { ++raised; });
  }
};

TEST(SessionVariable, WritesThatNotify) {
  Counted<std::shared_ptr<UserViewModel>> user;
  auto model = std::make_shared<UserViewModel>(UserViewModel{.id = 7});
  user.variable.SetCurrent(model);
  EXPECT_EQ(user.variable.current(), model) << "the very object readers receive";
  user.variable.SetCurrent(model);
  EXPECT_EQ(user.raised, 2) << "the same value again raises again";
  user.variable.SetCurrent(nullptr);
  EXPECT_EQ(user.variable.current(), nullptr);
  EXPECT_EQ(user.raised, 2) << "null raises nothing";

  Counted<int64_t> number;
  number.variable.SetCurrent(0);
  EXPECT_EQ(number.raised, 1) << "a value type's default counts as a value";

  Counted<std::optional<int>> optional;
  optional.variable.SetCurrent(std::nullopt);
  EXPECT_EQ(optional.raised, 0);
  optional.variable.SetCurrent(0);
  EXPECT_EQ(optional.raised, 1);
}

TEST(SessionVariable, ResetAndNotifyListeners) {
  Counted<std::shared_ptr<UserViewModel>> user;
  auto model = std::make_shared<UserViewModel>();
  user.variable.SetCurrent(model);
  user.variable.Reset();
  EXPECT_EQ(user.variable.current(), nullptr);
  EXPECT_EQ(user.raised, 1) << "Reset raises nothing";

  user.variable.SetCurrent(model);
  std::vector<std::string> order;
  user.variable.onUpdated().Add([&] { order.push_back("second"); });
  user.variable.onUpdated().Add([&] { order.push_back("third"); });
  model->id = 12;  // changed in place
  user.variable.NotifyListeners();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "third"}));
  // One raise from each of the two SetCurrent calls and one from NotifyListeners.
  EXPECT_EQ(user.raised, 3);
  EXPECT_EQ(user.variable.current()->id, 12);

  SessionVariable<int> unobserved;
  unobserved.NotifyListeners();  // no subscriber: nothing happens
  EXPECT_EQ(unobserved.current(), 0);
}

TEST(SessionVariable, ACallbackUnsubscribingItselfDuringARaise) {
  SessionVariable<int> variable;
  std::vector<std::string> calls;
  // Declared before the lambda, which captures it by reference and reads it only when raised,
  // after Add has returned the token.
  Engine::Event<>::Token self = 0;
  self = variable.onUpdated().Add([&] {
    calls.push_back("self");
    variable.onUpdated().Remove(self);
  });
  variable.onUpdated().Add([&] { calls.push_back("other"); });
  variable.SetCurrent(1);
  variable.SetCurrent(2);
  // The first raise still reaches the listener after the removed one; the second finds only that
  // listener.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "other", "other"}));
}

}  // namespace
}  // namespace Orvex::Presentation
