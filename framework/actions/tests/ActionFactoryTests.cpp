/*
 * Checks the table that maps integer keys to actions: lookups, chained adds and duplicate keys.
 * The fixture gives each test a new table, and the actions are only compared by pointer, never
 * run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "framework/actions/ScriptableActionFactory.h"

using namespace Orvex::Actions;
using Engine::Task;

namespace {

class IAssignEntityAction : public virtual IScriptableActionInputVoid<int64_t> {};

class AssignEntityAction : public ScriptableActionInputVoid<int64_t>, public IAssignEntityAction {
 protected:
  Task<void> GenerateOutputAsync(int64_t) override { co_return; }
};

std::shared_ptr<IAssignEntityAction> NewAction() { return std::make_shared<AssignEntityAction>(); }

class ActionFactoryTest : public ::testing::Test {
 protected:
  ActionFactory<IAssignEntityAction> table;
};

}  // namespace

TEST_F(ActionFactoryTest, NewTableAnswersEveryKeyWithNoAction) {
  // Both ends of the int32 range are tried next to 0 and -1, so no key is reserved as a marker.
  // The streamed key names the one that failed.
  for (int32_t key : {0, 1, -1, 3, INT32_MIN, INT32_MAX}) EXPECT_EQ(table.GetAction(key), nullptr) << key;
}

TEST_F(ActionFactoryTest, GetActionGivesTheStoredObjectAndNothingForOtherKeys) {
  auto action = NewAction();
  table.AddAction(3, action);
  EXPECT_EQ(table.GetAction(3), action);
  EXPECT_EQ(table.GetAction(4), nullptr);
  // The same digits with the other sign must not find the action stored under 3.
  EXPECT_EQ(table.GetAction(-3), nullptr);
}

TEST_F(ActionFactoryTest, ChainOfDistinctKeysFillsEveryEntryThroughTheSameTable) {
  auto zero = NewAction(), negative = NewAction(), positive = NewAction();
  IActionFactory<IAssignEntityAction>& asInterface = table;
  IActionFactory<IAssignEntityAction>& first = asInterface.AddAction(0, zero);
  IActionFactory<IAssignEntityAction>& second = first.AddAction(-1, negative);
  IActionFactory<IAssignEntityAction>& third = second.AddAction(INT32_MAX, positive);
  // Equal addresses show that AddAction returns the table itself. Had it returned a copy, later
  // links of the chain would fill another table.
  EXPECT_EQ(&first, &asInterface);
  EXPECT_EQ(&second, &asInterface);
  EXPECT_EQ(&third, &asInterface);
  EXPECT_EQ(table.GetAction(0), zero);
  EXPECT_EQ(table.GetAction(-1), negative);
  EXPECT_EQ(table.GetAction(INT32_MAX), positive);
}

TEST_F(ActionFactoryTest, DuplicateKeyFailsKeepsTheFirstActionAndEndsTheChain) {
  auto first = NewAction(), second = NewAction(), later = NewAction();
  try {
    // The second call throws, so the third is never made and key 5 stays without an action.
    table.AddAction(-3, first).AddAction(-3, second).AddAction(5, later);
    FAIL() << "a duplicate key must fail";
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: -3");
  }
  EXPECT_EQ(table.GetAction(-3), first);
  EXPECT_EQ(table.GetAction(5), nullptr);

  // An empty action is stored like any other and still takes its key.
  table.AddAction(9, nullptr);
  // GetAction answers null for an absent key too, so only this refusal shows that key 9 is taken.
  EXPECT_THROW(table.AddAction(9, NewAction()), Engine::ArgumentException);
  EXPECT_EQ(table.GetAction(9), nullptr);
}
