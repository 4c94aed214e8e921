#pragma once
// UserProfilePresenter: the player's profile screen. It shows the current user and franchise,
// follows renames while bound, and tells the screen whether the daily-reward product track is
// offered to this player now.
//
//   Bind / Unbind    after the base binding, follow onUpdated of IUser and IFranchise; unbinding
//                    runs the base unbinding, then drops both
//   LoadData         DidLoadData(current user, current franchise)
//   user updated     DidChangeUserName(current user, current franchise)
//   franchise updated DidChangeFranchiseName(current user, current franchise)
//   LoadDailyReward  DidLoadDailyReward(IsDailyRewardEnabled(...)) over the remote variable
//                    "ProductTrack", the user's createdTimestamp and the server clock's now
//
// The daily-reward window, under the currency id written in decimal:
//
//   "ProductTrack": { "31": { "ProductTrack": { "isEnabled": true,
//                                               "startTimestamp": 3600, "endTimestamp": 90000 } } }
//
// A boolean false "isEnabled" switches the track off; any other value (the text "false" too) or
// none leaves the decision to the window: created + start <= now <= created + end, both bounds counting. The
// timestamps are seconds after the account's creation and are read as 64-bit integers by the
// platform's conversion (numbers and numeric texts). Every key is looked up exactly as written.
// The rest of the path must be there: a missing currency entry, "ProductTrack", or (unless
// switched off) "startTimestamp" / "endTimestamp" is a KeyNotFoundException, an entry that is no
// dictionary an InvalidCastException, a timestamp that is no integer a FormatException or
// OverflowException; each reaches the caller and the view hears nothing. The window is compared
// in 128 bits, so no remote number can overflow it. Mended: with no current user (or no
// "ProductTrack" dictionary at all) the check raises InvalidOperationException instead of reading
// through none.
//
// The view is called only while bound. Main thread.
#include <cstdint>
#include <memory>

#include "game/profile/presentation/IUserProfilePresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::Profile {

class UserProfilePresenter final : public Orvex::Presentation::Presenter<IUserProfileView>, public IUserProfilePresenter {
 public:
  static constexpr const char* kProductTrackVariable = "ProductTrack";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IUser, Account::IFranchise,
                                         Orvex::Core::IRemoteConfigCollection, Orvex::Core::IServerDateTime>;
  UserProfilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
                       std::shared_ptr<Account::IFranchise> franchise,
                       std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                       std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  ~UserProfilePresenter() override;

  void Bind(std::shared_ptr<IUserProfileView> view) override;
  void Unbind() override;

  void LoadData() override;
  void LoadDailyReward(std::int64_t currencyId) override;

  // The window's reading over the "ProductTrack" dictionary, free of services (the fuzz target
  // drives it). Raises as the header says.
  static bool IsDailyRewardEnabled(const Orvex::Core::Dictionary& productTrack, std::int64_t currencyId,
                                   std::int64_t createdTimestamp, std::int64_t now);

 private:
  void DropSubscriptions();

  std::shared_ptr<Account::IUser> user;
  std::shared_ptr<Account::IFranchise> franchise;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection;
  std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime;
  std::uint64_t _userSubscription = 0;
  std::uint64_t _franchiseSubscription = 0;
};

}  // namespace VNT::Profile
