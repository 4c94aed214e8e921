// The friend look-up, its refill after the friends preload (against the stand-in's friends of the
// ready player), the friend row mapper and the three friend bindings.
#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/friends/logic/FriendLookupMapHandler.h"
#include "game/friends/presentation/FriendBindings.h"
#include "game/friends/presentation/FriendViewModels.h"
#include "game/friends/tests/FriendsTestSupport.h"

namespace VNT::Friends::Testing {
namespace {

// Copies the ids in list order with repeats kept, so the tests can check both.
std::vector<std::int64_t> Held(const IFriendLookUp& lookUp) { return std::vector<std::int64_t>(lookUp.begin(), lookUp.end()); }

// The container and the tests share one look-up object, so code resolving IFriendLookUp sees the
// ids a test puts in.
class FriendLookUpTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IFriendLookUp>(lookUp);
  }
  // Made with the fixture object itself, hence already there when SetUp() registers it.
  std::shared_ptr<FriendLookUp> lookUp = std::make_shared<FriendLookUp>();
};

TEST_F(FriendLookUpTest, TheLookUpIsTheGivenListOfUserIds) {
  EXPECT_FALSE(lookUp->IsFriend(2207)) << "empty before anything is loaded";
  // Kept by the test as well, so that a later change through `given` can show whether the look-up
  // shares the list.
  auto given = std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{2207, 2208});
  lookUp->Update(given);
  EXPECT_EQ(lookUp->current, given) << "the list itself, not a copy";
  given->push_back(2209);
  EXPECT_TRUE(lookUp->IsFriend(2209));
  EXPECT_FALSE(lookUp->IsFriend(88)) << "a friendship id is no user id";

  // A list, not a set: an id added twice is held once after one removal.
  lookUp->Add(2207);
  // The list is now 2207, 2208, 2209, 2207. Removing takes the first match only, which leaves
  // 2208, 2209, 2207.
  EXPECT_TRUE(lookUp->Remove(2207));
  EXPECT_TRUE(lookUp->IsFriend(2207));
  EXPECT_EQ(Held(*lookUp), (std::vector<std::int64_t>{2208, 2209, 2207}));
  EXPECT_FALSE(lookUp->Remove(4242)) << "an id not held changes nothing";
  EXPECT_EQ(lookUp->Count(), 3u);

  // A null list counts as an empty one: counting and asking still work afterwards.
  lookUp->Update(nullptr);
  EXPECT_EQ(lookUp->Count(), 0u);
  EXPECT_FALSE(lookUp->IsFriend(2208));
}

TEST_F(FriendLookUpTest, ThePreloadsHandlerFillsTheLookUpFromTheCachedFriendList) {
  const std::int64_t me = StandInId(client);
  SetUser(me);
  // From here the record counts only what the preload and the handler send.
  server.ClearRecord();
  // The handler reads through the same get-all action as the preload, which is why it can be
  // served by what the preload cached.
  FriendLookupMapHandler handler(user, lookUp, Get<IFriendGetAllAction>());
  auto preload = std::make_shared<SocialFriendsPreloadAction>(Get<IFriendGetAllAction>(), Get<IFriendRequestGetReceivedAction>());
  Result(preload->ProcessAsync(me));
  EXPECT_TRUE(lookUp->Count() == 0) << "the preload alone fills only the caches";
  // Remembered so that an unchanged count after the handler proves it sent nothing.
  const auto friendsReads = Calls().size();

  Result(handler.HandleAsync());
  ASSERT_EQ(lookUp->Count(), 3u) << "the ready player's three friends";
  EXPECT_EQ(Calls().size(), friendsReads) << "served from the cache";
  // The ids held are those of the friends' users, not of the friend records.
  for (const auto& f : *CachedFriends(me)) EXPECT_TRUE(lookUp->IsFriend(f->user->id));

  // The typed form takes the given ids; a friend without a user is skipped by the refill.
  Result(handler.HandleAsync(std::vector<std::int64_t>{7, 8}));
  // The given ids replace the old content: the three friends from before are gone.
  EXPECT_EQ(Held(*lookUp), (std::vector<std::int64_t>{7, 8}));
  auto withoutUser = std::make_shared<Friend>();
  withoutUser->id = 99;
  // Written straight into the cache under the key the action reads, so the refill sees this list
  // without a request. Of records 88 and 99 only the first has a user, which leaves just 2207.
  cache->AddOrUpdate(FriendCacheKeys::Friends(me), ListOf<Friend>({FriendOf(88, 2207), withoutUser}), std::chrono::hours(1));
  Result(handler.HandleAsync());
  EXPECT_EQ(Held(*lookUp), (std::vector<std::int64_t>{2207}));
  EXPECT_FALSE(lookUp->IsFriend(88)) << "friend record 88 is user 2207";

  // A failing read passes up and keeps the list.
  cache->DeleteAll();
  // The cache was emptied just above, so the refill has to ask the server; with the list still
  // cached it would never meet the 500.
  Answer("GET", "api/v1/users/" + std::to_string(me) + "/friends", "", 500);
  EXPECT_TRUE(Await(handler.HandleAsync()).IsFaulted());
  EXPECT_EQ(Held(*lookUp), (std::vector<std::int64_t>{2207}));
}

TEST_F(FriendLookUpTest, TheRowMapperMarksOnlyTheSignedInUsersRowOwn) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  container.RegisterSingleton<Account::IFranchise>(franchise);
  FriendViewModelMapper mapper(user, std::make_shared<Account::UserViewModelMapper>(user),
                               std::make_shared<Account::FranchiseViewModelMapper>(franchise));
  auto friend88 = FriendOf(88, 2207);
  friend88->franchise = std::make_shared<Account::Franchise>();
  friend88->franchise->id = 77;
  friend88->franchise->userId = 2207;
  // Record id 0 with user 5501: the row is own because of its user, not because of its record id.
  auto own = FriendOf(0, kUser);
  auto bare = std::make_shared<Friend>();
  bare->id = 5;
  const auto rows = mapper.MapMany({friend88, own, bare});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->id, 88);
  EXPECT_FALSE(rows[0]->isOwn);
  // Stops the test before the null pointers would be followed below.
  ASSERT_TRUE(rows[0]->user && rows[0]->franchise);
  EXPECT_EQ(rows[0]->user->id, 2207);
  EXPECT_EQ(rows[0]->franchise->id, 77);
  EXPECT_TRUE(rows[1]->isOwn) << "user 5501 is the signed-in user";
  // A row without a user cannot be the signed-in user's.
  EXPECT_FALSE(rows[2]->isOwn);
  EXPECT_EQ(rows[2]->user, nullptr) << "no user, none there";
  EXPECT_EQ(rows[2]->franchise, nullptr);
}

class FriendBindingsTest : public FriendLookUpTest {
 protected:
  static std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  static std::shared_ptr<Account::FranchiseViewModel> FranchiseOf(std::int64_t userId) {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->id = 77;
    model->userId = userId;
    return model;
  }
  static std::shared_ptr<Account::UserViewModel> UserOf(std::int64_t id) {
    auto model = std::make_shared<Account::UserViewModel>();
    model->id = id;
    return model;
  }
  // Members are initialised in the order of declaration, so the objects must stay above the
  // components added to them.
  std::shared_ptr<Engine::GameObject> imageObject = Ui("Image"), groupObject = Ui("Group");
  std::shared_ptr<Orvex::UI::UIImageView> image = imageObject->AddComponent<Orvex::UI::UIImageView>();
  std::shared_ptr<Engine::CanvasGroup> group = groupObject->AddComponent<Engine::CanvasGroup>();
  // Both sprites are made alike, so the checks compare which object is shown, not what it looks
  // like.
  std::shared_ptr<Engine::Sprite> friendSprite = Engine::Sprite::Create({}), portrait = Engine::Sprite::Create({});
};

TEST_F(FriendBindingsTest, TheSpritesShowAFriendOnlyWhileTheLookUpHoldsTheUser) {
  FranchisePortraitReplaceWithFriendIndicatorSpriteBinding replace;
  replace._friendIndicatorSprite = friendSprite;
  replace._portraitSprite = portrait;
  FranchiseIsFriendSpriteBinding badge;
  badge._friendIndicatorSprite = friendSprite;
  // The look-up is handed over by hand, and before the first Bind(), which asks it.
  replace.Constructor(lookUp);
  badge.Constructor(lookUp);

  struct Case {
    const char* name;
    std::shared_ptr<Account::FranchiseViewModel> model;
    bool isFriend;
  };
  lookUp->Add(2207);
  const Case cases[] = {{"a friend's franchise", FranchiseOf(2207), true},
                        {"the own franchise (not in the list)", FranchiseOf(kUser), false},
                        {"no model", nullptr, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before each bind, so a sprite left by the previous bind cannot satisfy the check.
    image->SetSprite(nullptr);
    replace.Bind(image, c.model);
    EXPECT_EQ(image->sprite(), c.isFriend ? friendSprite : portrait);
    image->SetSprite(nullptr);
    badge.Bind(image, c.model);
    // The badge hides its whole object for anyone else and leaves the sprite unset, while the
    // replacing binding falls back to the portrait.
    EXPECT_EQ(imageObject->ActiveSelf(), c.isFriend);
    EXPECT_EQ(image->sprite(), c.isFriend ? friendSprite : nullptr);
  }
  // Before the preload nobody is a friend; a removal shows at the next bind.
  lookUp->Update(nullptr);
  // The look-up is asked at each bind, so the same franchise that showed the friend sprite now
  // gets the portrait.
  replace.Bind(image, FranchiseOf(2207));
  EXPECT_EQ(image->sprite(), portrait);
}

TEST_F(FriendBindingsTest, TheIndicatorFadesInLateForAFriendAndOutAtOnceOtherwise) {
  // The expected easing curve: 0 at the start, -(cos(pi/2) - 1) / 2 = 0.5 at half time, 1 at the
  // end.
  auto inOutSine = [](float t) { return -(std::cos(static_cast<float>(M_PI) * t) - 1) / 2; };
  FriendIndicatorUserCanvasGroupBinding indicator;
  indicator.Constructor(lookUp);
  lookUp->Add(2207);
  group->SetAlpha(0);
  indicator.Bind(group, UserOf(2207));
  // The group takes input at once, although it is still invisible during the delay.
  EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
  // Two frames of 0.05 s use up the 0.1 s delay. The next two are half of a 0.2 s fade, and the
  // last two finish it.
  engine.RunFrames(2, 0.05);
  EXPECT_NEAR(group->alpha(), 0, 1e-5) << "0.1 s late";
  engine.RunFrames(2, 0.05);
  EXPECT_NEAR(group->alpha(), inOutSine(0.5f), 1e-4);
  engine.RunFrames(2, 0.05);
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  indicator.Bind(group, UserOf(kUser));
  EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
  // No delay this time: 0.1 s is already half of the 0.2 s fade, so the alpha is 0.5 and reaches 0
  // after two more frames.
  engine.RunFrames(2, 0.05);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4) << "half way at once";
  engine.RunFrames(2, 0.05);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  // The finished fade leaves no tween behind on the group.
  EXPECT_FALSE(Engine::Tweening::IsTweening(group.get()));
}

}  // namespace
}  // namespace VNT::Friends::Testing
