/*
 * Puts together the application by naming, as template arguments, the registrator classes it is
 * made of. The constructor builds two lists through chained calls: first the dependency
 * registrators, then the builders of scriptable action handlers. The constructor holds no other
 * logic, so adding a feature means adding its include and its line in the list it belongs to.
 * Start-up reaches the object through VNTApplication::Instance(), which the splash window gets as
 * a callback.
 */
#include "app/vnt/VNTApplication.h"

#include "app/startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "app/startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "app/startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "app/startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/core/api/OrvexCoreApiDependencyRegistrator.h"
#include "framework/services/ads/OrvexAdsDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/services/consent/bootstrap/OrvexConsentDependencyRegistrator.h"
#include "framework/services/localization/OrvexLocalizationDependencyRegistrator.h"
#include "framework/services/localization/OrvexLocalizationsScriptableActionHandlerRegistrator.h"
#include "framework/services/performance/OrvexPerformanceCoreDependencyRegistrator.h"
#include "framework/ui/assets/OrvexAssetsDependencyRegistrator.h"
#include "framework/presentation/bootstrap/OrvexUIDependencyRegistrator.h"

namespace VNT {

VNTApplication::VNTApplication() {
  // The chained calls run from top to bottom, so the source order is the order in which the
  // registrators are handed over: the core ones come first and the UI one last. The trailing
  // numbers rise along the chain but leave gaps, as from 4 to 14, so they are not a count of the
  // entries; a line put in between should keep them rising.
  WithDependencyRegistrator<Orvex::Actions::OrvexCoreDependencyRegistrator>()                  // 2
      .WithDependencyRegistrator<Orvex::Core::OrvexCoreApiDependencyRegistrator>()             // 3
      .WithDependencyRegistrator<Orvex::Performance::OrvexPerformanceCoreDependencyRegistrator>()  // 4
      .WithDependencyRegistrator<Account::VNTAccountDependencyRegistrator>()                   // 14
      .WithDependencyRegistrator<Account::VNTAccountPresentationDependencyRegistrator>()       // 15
      .WithDependencyRegistrator<Orvex::UI::OrvexAssetsDependencyRegistrator>()            // 20
      .WithDependencyRegistrator<Orvex::Consent::OrvexConsentDependencyRegistrator>()          // 21
      .WithDependencyRegistrator<Orvex::Ads::OrvexAdsDependencyRegistrator>()                  // 22
      .WithDependencyRegistrator<Orvex::Content::OrvexSegmentationDependencyRegistrator>()     // 23
      .WithDependencyRegistrator<Orvex::Content::OrvexSettingsDependencyRegistrator>()         // 24
      .WithDependencyRegistrator<Orvex::Content::OrvexSettingsPresentationDependencyRegistrator>()  // 25
      .WithDependencyRegistrator<Orvex::Content::OrvexContentCoreDependencyRegistrator>()      // 27
      .WithDependencyRegistrator<Orvex::Localization::OrvexLocalizationDependencyRegistrator>()  // 37
      .WithDependencyRegistrator<Orvex::Authentication::OrvexAuthenticationDependencyRegistrator>()  // 71
      .WithDependencyRegistrator<Orvex::UI::OrvexUIDependencyRegistrator>();                   // 76
  // A second chain with its own numbering: localization carries 37 above and 39 here. Account,
  // core, authentication and localization have entries in both lists, so taking one of these
  // features out means removing its lines from both chains. The order differs as well: here the
  // account builder comes before the core one, while above the core registrator comes first.
  WithScriptableActionBuilder<Account::VNTAccountScriptableActionHandlerRegistrator>()        // 1
      .WithScriptableActionBuilder<Orvex::Actions::OrvexCoreScriptableActionHandlerRegistrator>()  // 2
      .WithScriptableActionBuilder<Account::VNTAccountPresentationScriptableActionHandlerRegistrator>()  // 3
      .WithScriptableActionBuilder<Orvex::Authentication::OrvexAuthenticationScriptableActionHandlerRegistrator>()  // 4
      .WithScriptableActionBuilder<Orvex::Localization::OrvexLocalizationsScriptableActionHandlerRegistrator>();  // 39
}

}  // namespace VNT
