#pragma once
// Whether Google Play services can be used on this device (the sign-in screen shows its Play
// Games button only then): GoogleApiAvailability's answer for the current activity is 0.
// False without Play services.
namespace Orvex::Authentication::GooglePlayGamesAuthenticationUtilities {

bool IsPlayServicesAvailable();

}  // namespace Orvex::Authentication::GooglePlayGamesAuthenticationUtilities
