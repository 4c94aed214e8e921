// The friends module's registrations and the friends preload against the stand-in.
#include <thread>
#include <typeinfo>

#include "framework/core/api/ApiExceptions.h"
#include "game/friends/logic/FriendMessagePublishHandler.h"
#include "game/friends/tests/FriendsTestSupport.h"

namespace VNT::Friends::Testing {
namespace {

class FriendWiringTest : public FriendsTest {
 protected:
  // Resolves the interface twice: the cast proves which implementation is registered, and the
  // equal pointers prove that both calls share one instance.
  template <class TInterface, class TImplementation>
  void ExpectSingleton() {
    auto first = Get<TInterface>();
    EXPECT_NE(std::dynamic_pointer_cast<TImplementation>(first), nullptr) << typeid(TImplementation).name();
    EXPECT_EQ(first, Get<TInterface>());
  }
};

// Gets from the interface to the concrete action, whose `handlers` and `validators` the tests
// inspect. The result is null when the container holds another implementation.
template <class TImplementation, class TInterface>
std::shared_ptr<TImplementation> As(const std::shared_ptr<TInterface>& action) {
  return std::dynamic_pointer_cast<TImplementation>(action);
}

TEST_F(FriendWiringTest, TheContainerHoldsTheCachedSourcesAndTheTenActions) {
  // Both data sources have to resolve to their cached forms; otherwise reads through the container
  // would bypass the cache.
  ExpectSingleton<IFriendDataSource, FriendCachedDataSource>();
  ExpectSingleton<IFriendRequestDataSource, FriendRequestCachedDataSource>();
  ExpectSingleton<IFriendGetAllAction, FriendGetAllAction>();
  ExpectSingleton<IFriendDeleteAction, FriendDeleteAction>();
  ExpectSingleton<IFriendRequestAcceptAction, FriendRequestAcceptAction>();
  ExpectSingleton<IFriendRequestCreateAction, FriendRequestCreateAction>();
  ExpectSingleton<IFriendRequestRejectAction, FriendRequestRejectAction>();
  ExpectSingleton<IFriendRequestCancelAction, FriendRequestCancelAction>();
  ExpectSingleton<IFriendRequestGetReceivedAction, FriendRequestGetReceivedAction>();
  ExpectSingleton<IFriendRequestGetSentAction, FriendRequestGetSentAction>();
  ExpectSingleton<IFriendMutualAddAction, FriendMutualAddAction>();
  ExpectSingleton<IFriendGenerateTokenAction, FriendGenerateTokenAction>();
  // A second registration of the module is refused, as any second registration of an interface.
  EXPECT_ANY_THROW(VNTSocialFriendsDependencyRegistrator().Register(Orvex::Core::DependencyContainer::Instance()));
}

TEST_F(FriendWiringTest, TheHandlerTablePublishesOneMessagePerChangeAndValidatesOnlyTheMutualAdd) {
  using DeletedPublisher = FriendMessagePublishHandler<FriendDeletedMessage, FriendPtr, &FriendDeletedMessage::friend_>;
  using CreatedPublisher = FriendMessagePublishHandler<FriendCreatedMessage, FriendPtr, &FriendCreatedMessage::friend_>;
  using RequestCreatedPublisher =
      FriendMessagePublishHandler<FriendRequestCreatedMessage, FriendRequestPtr, &FriendRequestCreatedMessage::request>;
  using RejectedPublisher =
      FriendMessagePublishHandler<FriendRequestRejectedMessage, FriendRequestPtr, &FriendRequestRejectedMessage::request>;
  using CancelledPublisher =
      FriendMessagePublishHandler<FriendRequestCancelledMessage, FriendRequestPtr, &FriendRequestCancelledMessage::request>;
  // The size is tested first, so `list[0]` is touched only when it exists. An extra handler fails
  // the check just as a missing one does.
  auto only = [](const auto& list, auto probe) { return list.size() == 1 && probe(list[0].get()); };
  // The argument serves only to carry a type: its value is never read, which is why the callers
  // pass a cast null pointer. The returned probe is true when the handler's dynamic type matches.
  auto is = [](auto* typed) { return [](auto* h) { return dynamic_cast<decltype(typed)>(h) != nullptr; }; };

  auto deletion = As<FriendDeleteAction>(Get<IFriendDeleteAction>());
  EXPECT_TRUE(only(deletion->handlers, is(static_cast<DeletedPublisher*>(nullptr))));
  EXPECT_TRUE(deletion->validators.empty());
  // Accepting a request publishes the friend-created message, the same one the mutual add
  // publishes, and no message of its own about the request.
  auto accept = As<FriendRequestAcceptAction>(Get<IFriendRequestAcceptAction>());
  EXPECT_TRUE(only(accept->handlers, is(static_cast<CreatedPublisher*>(nullptr))));
  auto create = As<FriendRequestCreateAction>(Get<IFriendRequestCreateAction>());
  // The three request publishers carry the same payload type and differ in their message. Each
  // message makes a separate template instance, so a handler wired to the wrong action fails the
  // cast.
  EXPECT_TRUE(only(create->handlers, is(static_cast<RequestCreatedPublisher*>(nullptr))));
  auto reject = As<FriendRequestRejectAction>(Get<IFriendRequestRejectAction>());
  EXPECT_TRUE(only(reject->handlers, is(static_cast<RejectedPublisher*>(nullptr))));
  auto cancel = As<FriendRequestCancelAction>(Get<IFriendRequestCancelAction>());
  EXPECT_TRUE(only(cancel->handlers, is(static_cast<CancelledPublisher*>(nullptr))));
  auto add = As<FriendMutualAddAction>(Get<IFriendMutualAddAction>());
  EXPECT_TRUE(only(add->handlers, is(static_cast<CreatedPublisher*>(nullptr))));
  // The one validator in this table; deletion, checked above, has none.
  EXPECT_TRUE(only(add->validators, is(static_cast<FriendExistsValidator*>(nullptr))));
  // The reads have neither.
  EXPECT_TRUE(As<FriendGetAllAction>(Get<IFriendGetAllAction>())->handlers.empty());
  EXPECT_TRUE(As<FriendGetAllAction>(Get<IFriendGetAllAction>())->validators.empty());
  EXPECT_TRUE(As<FriendGenerateTokenAction>(Get<IFriendGenerateTokenAction>())->handlers.empty());
  EXPECT_TRUE(As<FriendRequestGetReceivedAction>(Get<IFriendRequestGetReceivedAction>())->handlers.empty());
  EXPECT_TRUE(As<FriendRequestGetSentAction>(Get<IFriendRequestGetSentAction>())->handlers.empty());
}

// Notes each run of the preload's handlers.
class Note final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  // The counter is borrowed, not owned, so it has to stay valid for as long as the action can
  // still run its handlers.
  explicit Note(int* runs) : _runs(runs) {}
  Engine::Task<void> HandleAsync() override {
    ++*_runs;
    return Engine::CompletedTask();
  }

 private:
  int* _runs;
};

class FriendPreloadTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    // Built by hand, but from the container's own actions, so what the preload caches is what a
    // later Get of those actions reads. The counting handler is added to this instance alone.
    preload = std::make_shared<SocialFriendsPreloadAction>(Get<IFriendGetAllAction>(), Get<IFriendRequestGetReceivedAction>());
    preload->handlers.push_back(std::make_shared<Note>(&handled));
    ownId = StandInId(client);
    friendsPath = "api/v1/users/" + std::to_string(ownId) + "/friends";
    // Cleared last, so that nothing recorded during set-up enters the exact call lists of the
    // tests.
    server.ClearRecord();
  }
  std::shared_ptr<SocialFriendsPreloadAction> preload;
  int handled = 0;
  std::int64_t ownId = 0;
  std::string friendsPath;
};

TEST_F(FriendPreloadTest, TheFriendsArriveBeforeTheReceivedRequestsAreAskedAndBothStayCached) {
  // A slow friend list: asked together, the received requests would arrive first.
  server.Script("GET", friendsPath, [](const RecordedRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return ScriptedAnswer{.body = R"([{"id": 9001, "user": {"id": 1002}}])"};
  });
  ASSERT_TRUE(Await(preload->ProcessAsync(ownId)).IsCompletedSuccessfully());
  EXPECT_EQ(Calls(), (Strings{"GET " + friendsPath, "GET api/v1/user/friends/receivedrequests"}));
  // The handler runs once for the whole preload, not once for each of the two steps.
  EXPECT_EQ(handled, 1);
  // UserIds reads the nested user, hence 1002 from the scripted body and not the friend id 9001.
  EXPECT_EQ(UserIds(CachedFriends(ownId)), (std::vector<std::int64_t>{1002}));
  EXPECT_EQ(Ids(Cached(FriendCacheKeys::kReceivedRequests)), (std::vector<std::int64_t>{9501, 9502}));

  // Within the year the friend list is not asked again; after a minute the requests are.
  server.ClearRecord();
  // Sixty-one seconds is just past the minute for the requests and far inside the year for the
  // friend list, so one step tells the two lifetimes apart.
  clock.AdvanceSeconds(61);
  (void)Result(Get<IFriendGetAllAction>()->ProcessAsync(ownId));
  (void)Result(Get<IFriendRequestGetReceivedAction>()->ProcessAsync());
  EXPECT_EQ(Calls(), Strings{"GET api/v1/user/friends/receivedrequests"});
}

TEST_F(FriendPreloadTest, AFailingFirstStepEndsThePreloadAndANoneCachesNothing) {
  // A server error, unlike the 404 further down, counts as a failure and stops the preload.
  server.Script("GET", friendsPath, ScriptedAnswer{.status = 500, .times = 1});
  auto failed = Await(preload->ProcessAsync(ownId));
  EXPECT_FALSE(failed.IsCompletedSuccessfully());
  EXPECT_EQ(Calls(), Strings{"GET " + friendsPath});
  // Handlers follow success only: the first step failed, so neither the second request nor the
  // handler ran.
  EXPECT_EQ(handled, 0);

  server.ClearRecord();
  Answer("GET", friendsPath, "", 404);
  Answer("GET", "api/v1/user/friends/receivedrequests", "", 404);
  // A 404 on the friend list means that there is none, so the preload goes on to the second
  // request and still completes.
  ASSERT_TRUE(Await(preload->ProcessAsync(ownId)).IsCompletedSuccessfully()) << "none is no error";
  EXPECT_EQ(Calls(), (Strings{"GET " + friendsPath, "GET api/v1/user/friends/receivedrequests"}));
  // The counter was not reset after the failed run, so a total of 1 belongs to this second run
  // alone.
  EXPECT_EQ(handled, 1);
  // Null, not an empty list: a missing answer leaves no entry behind in the cache.
  EXPECT_EQ(CachedFriends(ownId), nullptr);
  EXPECT_EQ(Cached(FriendCacheKeys::kReceivedRequests), nullptr);
}

TEST_F(FriendPreloadTest, TheDataSetsReadyPlayerHasThreeFriendsAndAnUnknownUserHasNone) {
  ASSERT_TRUE(Await(preload->ProcessAsync(ownId)).IsCompletedSuccessfully());
  const FriendList own = CachedFriends(ownId);
  ASSERT_NE(own, nullptr);
  // Stops the test here if the size is wrong, since the lines below index elements 0 and 2.
  ASSERT_EQ(own->size(), 3u);
  EXPECT_EQ((*own)[0]->user->name, "Ada Lane");
  EXPECT_EQ((*own)[2]->franchise->name, "Delta Dragons");
  server.ClearRecord();
  // An unknown user gives a null list, not an empty one, so callers have to check the pointer
  // before they read it.
  EXPECT_EQ(Result(Get<IFriendGetAllAction>()->ProcessAsync(424242)), nullptr);
  // The single call shows that the lookup did reach the server and that the own player's cached
  // friends were not used for another id.
  EXPECT_EQ(Calls(), Strings{"GET api/v1/users/424242/friends"});
}

}  // namespace
}  // namespace VNT::Friends::Testing
