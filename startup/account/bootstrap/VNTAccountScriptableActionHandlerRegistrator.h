#pragma once
// The account module's wiring, first among the handler registrators (the league module later
// appends its handlers to the renames and the logo change):
//
//   action             validators (in order)                           handlers (in order)
//   franchise create   allowed, empty, length, pattern                 FranchiseCreatedMessage
//   franchise rename   allowed, empty, length, pattern, same name      FranchiseUpdatedMessage
//   user create        allowed, empty, length, pattern                 registration preferences, UserCreatedMessage
//   user delete        —                                               every stored preference deleted, UserDeletedMessage
//   user rename        allowed, empty, length, pattern, same name      UserUpdatedMessage
//
// The registration preferences: "com.quorvane.registered" true, "com.quorvane.rating.latesttimestamp"
// the server clock's Unix seconds, "com.quorvane.rating.promptcount" 0 (the review prompt counts
// again from there). They are written after the new user is stored under "User/current" and before
// UserCreatedMessage. A rule that fails, or a failed server call, runs no handler.
#include "framework/actions/ScriptableAction.h"

namespace VNT::Account {

inline constexpr const char* kRegisteredPreference = "com.quorvane.registered";
inline constexpr const char* kRatingLatestTimestampPreference = "com.quorvane.rating.latesttimestamp";
inline constexpr const char* kRatingPromptCountPreference = "com.quorvane.rating.promptcount";

class VNTAccountScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& registrator) override;
};

}  // namespace VNT::Account
