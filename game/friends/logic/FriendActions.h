#pragma once
// The ten friend operations, each one action over the friends' data sources (the cached ones: every
// read is served from the cache when it can be, every change patches it), with the mutual add's
// validator and the friends preload. Input-output actions run with ProcessAsync(input), output
// actions with ProcessAsync(). The handler registrator attaches the messages (FriendMessages.h).
//
//   IFriendGetAllAction              user id → the user's friends, or none
//   IFriendDeleteAction              (own user id, Friend.id) → the removed friend, or none
//   IFriendGenerateTokenAction       → a new friend token (the server is asked every time)
//   IFriendMutualAddAction           (own user id, inviting user's id, token) → the new friend, or none
//   IFriendRequestAcceptAction       (own user id, request id) → the new friend
//   IFriendRequestCancelAction       sent request id → the cancelled request, or none
//   IFriendRequestCreateAction       (own user id, other user's id) → the new request
//   IFriendRequestGetReceivedAction  → the received requests, or none
//   IFriendRequestGetSentAction      → the sent requests, or none
//   IFriendRequestRejectAction       received request id → the rejected request, or none
//
// A deletion and a rejection need the record in the cached list first: without it (or without a
// list) they fail with InvalidOperationException before any request. A cancellation needs a sent
// list but not the entry: it still asks the server and answers none. A deletion, rejection or
// cancellation the server did not confirm with a 200 answers none.
//
// The mutual add reads the own id from IUser, not from its input (the input's own id is the
// validator's): the signed-in user as the inviter, or no signed-in user at all, gives none without a
// request. The token goes to the server as it is, also the placeholder "invalid-friend-token": the
// token proves nothing on the client, the server decides. FriendExistsValidator lets it run only
// when the two ids differ and the input's own user has no friend with the inviter's user id.
//
// Main thread only; the actions keep no per-run state, and their coroutines hold what they use by value.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/friends/data/IFriendDataSources.h"
#include "game/friends/logic/FriendMessages.h"

namespace VNT::Account {
class IUser;
}

namespace VNT::Friends {

using Orvex::Actions::IScriptableActionInputOutput;
using Orvex::Actions::IScriptableActionOutput;
using Orvex::Actions::ScriptableActionInputOutput;
using Orvex::Actions::ScriptableActionOutput;

// (own user id, friend id = Friend.id)
using FriendDeleteInput = std::tuple<std::int64_t, std::int64_t>;
// (own user id, inviting user's id, friend token)
using FriendMutualAddInput = std::tuple<std::int64_t, std::int64_t, std::string>;
// (own user id, request id)
using FriendRequestAcceptInput = std::tuple<std::int64_t, std::int64_t>;
// (own user id, other user's id)
using FriendRequestCreateInput = std::tuple<std::int64_t, std::int64_t>;

class IFriendGetAllAction : public virtual IScriptableActionInputOutput<std::int64_t, FriendList> {};
class IFriendDeleteAction : public virtual IScriptableActionInputOutput<FriendDeleteInput, FriendPtr> {};
class IFriendGenerateTokenAction : public virtual IScriptableActionOutput<std::string> {};
class IFriendMutualAddAction : public virtual IScriptableActionInputOutput<FriendMutualAddInput, FriendPtr> {};
class IFriendRequestAcceptAction : public virtual IScriptableActionInputOutput<FriendRequestAcceptInput, FriendPtr> {};
class IFriendRequestCancelAction : public virtual IScriptableActionInputOutput<std::int64_t, FriendRequestPtr> {};
class IFriendRequestCreateAction : public virtual IScriptableActionInputOutput<FriendRequestCreateInput, FriendRequestPtr> {};
class IFriendRequestGetReceivedAction : public virtual IScriptableActionOutput<FriendRequestList> {};
class IFriendRequestGetSentAction : public virtual IScriptableActionOutput<FriendRequestList> {};
class IFriendRequestRejectAction : public virtual IScriptableActionInputOutput<std::int64_t, FriendRequestPtr> {};

namespace internal {
class FriendSourceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFriendDataSource>;
  explicit FriendSourceAction(std::shared_ptr<IFriendDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  std::shared_ptr<IFriendDataSource> _dataSource;
};
class FriendRequestSourceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFriendRequestDataSource>;
  explicit FriendRequestSourceAction(std::shared_ptr<IFriendRequestDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  std::shared_ptr<IFriendRequestDataSource> _dataSource;
};
}  // namespace internal

class FriendGetAllAction final : public ScriptableActionInputOutput<std::int64_t, FriendList>,
                                 public IFriendGetAllAction,
                                 internal::FriendSourceAction {
 public:
  using FriendSourceAction::Dependencies;
  using FriendSourceAction::FriendSourceAction;

 protected:
  // A new list of the same friends: a caller changing it leaves the cached one alone.
  Engine::Task<FriendList> GenerateOutputAsync(std::int64_t userId) override;
};

class FriendDeleteAction final : public ScriptableActionInputOutput<FriendDeleteInput, FriendPtr>,
                                 public IFriendDeleteAction,
                                 internal::FriendSourceAction {
 public:
  using FriendSourceAction::Dependencies;
  using FriendSourceAction::FriendSourceAction;

 protected:
  Engine::Task<FriendPtr> GenerateOutputAsync(FriendDeleteInput input) override;
};

class FriendGenerateTokenAction final : public ScriptableActionOutput<std::string>,
                                        public IFriendGenerateTokenAction,
                                        internal::FriendSourceAction {
 public:
  using FriendSourceAction::Dependencies;
  using FriendSourceAction::FriendSourceAction;

 protected:
  Engine::Task<std::string> GenerateOutputAsync() override { return _dataSource->GenerateFriendTokenAsync(); }
};

class FriendMutualAddAction final : public ScriptableActionInputOutput<FriendMutualAddInput, FriendPtr>,
                                    public IFriendMutualAddAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFriendDataSource, Account::IUser>;
  FriendMutualAddAction(std::shared_ptr<IFriendDataSource> dataSource, std::shared_ptr<Account::IUser> user)
      : _dataSource(std::move(dataSource)), _user(std::move(user)) {}

 protected:
  Engine::Task<FriendPtr> GenerateOutputAsync(FriendMutualAddInput input) override;

 private:
  std::shared_ptr<IFriendDataSource> _dataSource;
  std::shared_ptr<Account::IUser> _user;
};

class FriendRequestAcceptAction final : public ScriptableActionInputOutput<FriendRequestAcceptInput, FriendPtr>,
                                        public IFriendRequestAcceptAction,
                                        internal::FriendRequestSourceAction {
 public:
  using FriendRequestSourceAction::Dependencies;
  using FriendRequestSourceAction::FriendRequestSourceAction;

 protected:
  Engine::Task<FriendPtr> GenerateOutputAsync(FriendRequestAcceptInput input) override {
    return _dataSource->AcceptRequestAsync(std::get<0>(input), std::get<1>(input));
  }
};

class FriendRequestCancelAction final : public ScriptableActionInputOutput<std::int64_t, FriendRequestPtr>,
                                        public IFriendRequestCancelAction,
                                        internal::FriendRequestSourceAction {
 public:
  using FriendRequestSourceAction::Dependencies;
  using FriendRequestSourceAction::FriendRequestSourceAction;

 protected:
  Engine::Task<FriendRequestPtr> GenerateOutputAsync(std::int64_t requestId) override;
};

class FriendRequestCreateAction final : public ScriptableActionInputOutput<FriendRequestCreateInput, FriendRequestPtr>,
                                        public IFriendRequestCreateAction,
                                        internal::FriendRequestSourceAction {
 public:
  using FriendRequestSourceAction::Dependencies;
  using FriendRequestSourceAction::FriendRequestSourceAction;

 protected:
  Engine::Task<FriendRequestPtr> GenerateOutputAsync(FriendRequestCreateInput input) override {
    return _dataSource->CreateRequestAsync(std::get<0>(input), std::get<1>(input));
  }
};

class FriendRequestGetReceivedAction final : public ScriptableActionOutput<FriendRequestList>,
                                             public IFriendRequestGetReceivedAction,
                                             internal::FriendRequestSourceAction {
 public:
  using FriendRequestSourceAction::Dependencies;
  using FriendRequestSourceAction::FriendRequestSourceAction;

 protected:
  Engine::Task<FriendRequestList> GenerateOutputAsync() override;
};

class FriendRequestGetSentAction final : public ScriptableActionOutput<FriendRequestList>,
                                         public IFriendRequestGetSentAction,
                                         internal::FriendRequestSourceAction {
 public:
  using FriendRequestSourceAction::Dependencies;
  using FriendRequestSourceAction::FriendRequestSourceAction;

 protected:
  Engine::Task<FriendRequestList> GenerateOutputAsync() override;
};

class FriendRequestRejectAction final : public ScriptableActionInputOutput<std::int64_t, FriendRequestPtr>,
                                        public IFriendRequestRejectAction,
                                        internal::FriendRequestSourceAction {
 public:
  using FriendRequestSourceAction::Dependencies;
  using FriendRequestSourceAction::FriendRequestSourceAction;

 protected:
  Engine::Task<FriendRequestPtr> GenerateOutputAsync(std::int64_t requestId) override;
};

// The mutual add's validator: false when the two ids are the same, or when the own user's friend
// list (none counts as empty) holds the other user. The token is not looked at.
class FriendExistsValidator final : public Orvex::Actions::IScriptableActionValidator<FriendMutualAddInput> {
 public:
  using Dependencies = Orvex::Core::Deps<IFriendGetAllAction>;
  explicit FriendExistsValidator(std::shared_ptr<IFriendGetAllAction> friendGetAll) : _friendGetAll(std::move(friendGetAll)) {}
  Engine::Task<bool> ValidateAsync(FriendMutualAddInput input) override;

 private:
  std::shared_ptr<IFriendGetAllAction> _friendGetAll;
};

// The load screen's friends step (user id): the own friend list, then the received requests, one
// after the other, into the cache; then the attached handlers. A failing step ends it with its
// error (the next step and the handlers do not run); none (404) is no error.
class ISocialFriendsPreloadAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::int64_t> {};
class SocialFriendsPreloadAction final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>,
                                         public ISocialFriendsPreloadAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFriendGetAllAction, IFriendRequestGetReceivedAction>;
  SocialFriendsPreloadAction(std::shared_ptr<IFriendGetAllAction> friendGetAll,
                             std::shared_ptr<IFriendRequestGetReceivedAction> receivedGet)
      : _friendGetAll(std::move(friendGetAll)), _receivedGet(std::move(receivedGet)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t userId) override;

 private:
  std::shared_ptr<IFriendGetAllAction> _friendGetAll;
  std::shared_ptr<IFriendRequestGetReceivedAction> _receivedGet;
};

}  // namespace VNT::Friends
