#pragma once
// The view model of one user, the player's own or another's. Held by reference: the session
// variable hands out the object it holds, and a few writers change single fields in place (the
// country code after each user preload, the logo while the player previews one). No value
// equality. Main thread.
#include <cstdint>
#include <string>

#include "framework/presentation/binding/IBindable.h"

namespace VNT::Account {

struct UserViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::string name;
  std::int64_t createdTimestamp = 0;    // Unix seconds
  std::int64_t lastLoginTimestamp = 0;  // Unix seconds
  std::int64_t collectionPoints = 0;
  std::int64_t logoId = 0;  // the logo collectible's base id
  std::string countryCode;  // empty until the country-code handler writes it
  bool isOwn = false;       // the signed-in user

  // Whole days from creation to the server clock's now, rounded down (a creation in the future
  // gives a negative number).
  std::int32_t GetDaysSinceCreation() const;
};

}  // namespace VNT::Account
