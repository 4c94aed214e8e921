/*
 * Builds the game's navigation bar in code: a band of the window, seven items and the links they
 * open. MakeNavigationBar creates the root inactive, has MakeItem and the more specific makers
 * hang objects below it, stores items, views and links in the bar's fields, hands the items over
 * through SetParts and activates the root last. The order matters because the bar and the item
 * views read those fields when they wake. Five items are toggles wired by the bar itself; profile
 * and settings carry deep-link buttons of their own.
 */
#include "shell/navigation/NavigationBarTemplate.h"

#include <utility>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UINavigationBarItemDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/account/UserBindings.h"
#include "game/content/presentation/Tiers.h"
#include "game/missions/screens/MissionOverviewView.h"
#include "game/profile/screens/UserProfileView.h"
#include "game/progression/presentation/SeasonResetTrackerNavigationBarItemView.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/presentation/UserNavigationBarItemView.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"
#include "game/settings/screens/SettingView.h"
#include "game/shop/presentation/EventShopView.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/liveops/inbox/AnnouncementView.h"
#include "shell/navigation/EventShopBalanceNavigationBarItemView.h"
#include "shell/navigation/MissionNavigationBarItemView.h"
#include "shell/navigation/NavigationBar.h"
#include "shell/navigation/NavigationBarItemVisibilityValidators.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Shell {

using namespace VNT::UI::Templates;
using Orvex::Presentation::DeeplinkDefinition;
using Orvex::Presentation::UINavigationBarItem;
using Orvex::Presentation::UINavigationBarItemIdentifier;

namespace {

// The string table in which the title keys below are looked up.
constexpr const char* kTable = "NavigationBar";
// How long an item takes to fade in or out.
constexpr float kFadeSeconds = 0.2f;

// Makes a new object per call, so the identifiers from NavigationBarItemIdentifiers and those in
// the item definitions agree in their text, not as pointers.
std::shared_ptr<UINavigationBarItemIdentifier> Identifier(const char* value) {
  auto id = std::make_shared<UINavigationBarItemIdentifier>();
  id->value = value;
  return id;
}

// The main router's link to screens of `TView`, else one of the bar's own under `key`. The view
// type is registered by name: the toggle compares the open screen's view with it.
template <class TView>
std::shared_ptr<DeeplinkDefinition> LinkFor(const char* key, const char* url) {
  Orvex::Core::SerializableSystemType::RegisterType<TView>();
  const auto viewType = Engine::TypeOf<TView>();
  // The first link that names this view type is reused as it stands; `key`, `url` and the
  // presentation mode below count only when there is none. The list is read at this moment, so
  // links added after the bar is built are not found.
  for (const auto& link : AddedMainLinks())
    if (link && link->type.AssemblyQualifiedName() == viewType->FullName()) return link;
  return MakeLink(key, url, viewType, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
}

// An item of type `TItem` named `name`: its canvas, group, raycaster, button (taking the touches on
// its rect) and fades, its definition with `validator`. Transparent until the first screen that
// lists it shows it.
template <class TItem>
std::shared_ptr<TItem> MakeItem(const char* name, Engine::GameObject& bar,
                                std::shared_ptr<Orvex::Presentation::UINavigationBarItemVisibilityValidator> validator = {}) {
  auto object = Part(name, &bar);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0);
  object->AddComponent<Engine::GraphicRaycaster>();
  auto button = object->AddComponent<Orvex::UI::UIButton>();
  TakeTouches(*object);
  auto item = object->template AddComponent<TItem>();
  // Both fades work on the item's one group, Appear towards alpha 1 and Disappear towards 0, so
  // everything below the item fades with it.
  item->SetParts(canvas, group, button, FadeSequence(object.get(), "Appear", {group.get()}, 1, kFadeSeconds),
                 FadeSequence(object.get(), "Disappear", {group.get()}, 0, kFadeSeconds));
  auto definition = std::make_shared<Orvex::Presentation::UINavigationBarItemDefinition>();
  // The object's name doubles as the item's identifier, so renaming an item here also changes the
  // text by which it is identified.
  definition->id = Identifier(name);
  definition->visibilityValidator = std::move(validator);
  item->SetDefinition(std::move(definition));
  return item;
}

// The user item: the player's name, franchise, tier name and emblem.
std::shared_ptr<Progression::UserNavigationBarItemView> MakeTierItem(Engine::GameObject& bar) {
  auto item = MakeItem<Progression::UserNavigationBarItemView>(kTierItem, bar);
  auto* object = item->GetGameObject();
  // User, franchise and tier each get a bindable child, and the texts and the emblem hang below
  // the bindable that feeds them. The two "Name" objects of user and franchise therefore do not
  // clash: they have different parents.
  auto* user = Bindable<Account::UserBindableView>("User", object);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", user->GetGameObject(), *user);
  item->_userBindableView = user;
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", object);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  item->_franchiseBindableView = franchise;
  auto* tier = Bindable<Orvex::Content::TierBindableView>("Tier", object);
  item->_tierImageView =
      Bound<Orvex::Content::TierSpriteBindingWrapper, Orvex::Content::TierSmallSpriteBinding, Orvex::UI::UIImageView>("Emblem", tier->GetGameObject(), *tier);
  auto* name = Bound<Orvex::Content::TierLocalizedTextBindingWrapper, Orvex::Content::TierLocalizedNameBinding, Orvex::UI::LocalizeStringEvent>(
      "Name", tier->GetGameObject(), *tier);
  // The localized name needs a text component to write to, and this one sits on the same object.
  // The handle from AddComponent is dropped at once, so the raw pointer relies on the object
  // keeping its component.
  name->_target = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  item->_tierBindableView = tier;
  item->_styleBootstrap = object->AddComponent<Orvex::UI::StyleBootstrap>().get();
  return item;
}

// The missions item: a spinner while it loads, the count or a checkmark.
std::shared_ptr<UINavigationBarItem> MakeMissionsItem(Engine::GameObject& bar, std::shared_ptr<MissionNavigationBarItemView>& view) {
  auto item = MakeItem<UINavigationBarItem>(kMissionsItem, bar);
  auto* object = item->GetGameObject();
  // A group of its own inside the item's group lets the view hide title and count during a load
  // without touching the item's fade. The spinner hangs beside it under the item, so it stays
  // visible while the content is off.
  auto content = Part("Content", object);
  auto* contentGroup = content->AddComponent<Engine::CanvasGroup>().get();
  Label("Title", content.get(), Engine::LocalizedString(kTable, "Missions"));
  auto* amount = With<Orvex::UI::UITextView>("Amount", content.get());
  // Nested in the content, so the checkmark shows only while both groups are on; SetMissionAmount
  // therefore enables the content as well.
  auto checkmark = Part("Checkmark", content.get());
  auto* checkmarkGroup = checkmark->AddComponent<Engine::CanvasGroup>().get();
  checkmark->AddComponent<Orvex::UI::UIImageView>();
  auto* indicator = With<UI::ActivityIndicator>("Busy", object);
  // Set before the view wakes: it reads them then.
  view = content->AddComponent<MissionNavigationBarItemView>();
  view->_activityIndicator = indicator;
  view->_contentCanvasGroup = contentGroup;
  view->_checkmarkCanvasGroup = checkmarkGroup;
  view->_missionAmountTextView = amount;
  view->_styleBootstrap = object->AddComponent<Orvex::UI::StyleBootstrap>().get();
  return item;
}

// An item titled `name` from the table whose button opens `link`.
std::shared_ptr<UINavigationBarItem> MakeLinkItem(const char* name, Engine::GameObject& bar, std::shared_ptr<DeeplinkDefinition> link) {
  auto item = MakeItem<UINavigationBarItem>(name, bar);
  // The name is also the title's key in the string table, so a new item made here needs an entry
  // under exactly that name. The titled toggle items write their keys out instead.
  Label("Title", item->GetGameObject(), Engine::LocalizedString(kTable, name));
  auto button = item->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  // The deep-link button listens to the button MakeItem created, so the item has a single press
  // target. Such a press does not pass through NavigationBar::Toggle and its check for an already
  // open screen.
  button->_button = item->button().get();
  button->SetDeeplink(std::move(link));
  return item;
}

// The inbox item's badge: transparent until the inbox's badge task is stored.
void MakeInboxBadge(UINavigationBarItem& inbox) {
  auto object = Part("Badge", inbox.GetGameObject());
  auto badge = object->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
  // Separate from the item's group, so the badge can stay transparent while the item itself is
  // shown.
  badge->_canvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  badge->_animation = AttentionPulse(object.get());
  badge->_identifiers = {std::make_shared<Orvex::UI::UITaskNotificationIdentifier>(kInboxBadge)};
}

}  // namespace

// Lists the items in the order in which MakeNavigationBar hands them to SetParts: tier, missions,
// tracker, inbox, event shop, profile, settings. An item added to one of the two lists belongs in
// the other as well.
std::vector<std::shared_ptr<UINavigationBarItemIdentifier>> NavigationBarItemIdentifiers() {
  return {Identifier(kTierItem),  Identifier(kMissionsItem),  Identifier(kSeasonResetTrackerItem),
          Identifier(kInboxItem), Identifier(kEventShopItem), Identifier(kProfileItem), Identifier(kSettingsItem)};
}

std::shared_ptr<NavigationBar> MakeNavigationBar(Engine::GameObject& window,
                                                 std::shared_ptr<Orvex::Presentation::UINavigationController> navigation) {
  auto object = Part("NavigationBar", &window);
  // Inactive while it is built: on an active object the bar would wake as soon as it is added,
  // find its item fields still null and register no click callbacks at all.
  object->SetActive(false);
  // The height is a share of the window: a value of 0.1, for example, would give a band from 0.9
  // to 1.
  Band(*Engine::RectTransform::Of(object.get()), 1 - kNavigationBarHeight, 1);
  object->AddComponent<Engine::Canvas>();
  auto bar = object->AddComponent<NavigationBar>();

  auto tier = MakeTierItem(*object);
  bar->_tierButton = tier;
  bar->_tierDeeplinkDefinition = LinkFor<Progression::TierOverviewView>("TierOverview", "vnt://tieroverview");

  // The second argument is filled by the call, so the item and its view reach their fields
  // together.
  bar->_missionsNavigationBarItem = MakeMissionsItem(*object, bar->_missionNavigationBarItemView);
  bar->_userMissionOverviewDeeplinkDefinition =
      LinkFor<Missions::MissionOverviewView>("MissionOverview", "vnt://missions");

  // The tracker's view on its item: its remote switch turns the whole item off.
  auto tracker = MakeItem<UINavigationBarItem>(kSeasonResetTrackerItem, *object);
  Label("Title", tracker->GetGameObject(), Engine::LocalizedString(kTable, "SeasonResetTracker"));
  bar->_seasonResetTrackerNavigationBarItemView = tracker->GetGameObject()->AddComponent<Progression::SeasonResetTrackerNavigationBarItemView>();
  bar->_seasonResetTrackerNavigationBarItem = tracker;
  bar->_seasonResetTrackerDeeplinkDefinition =
      LinkFor<SeasonReset::SeasonResetTrackerView>("SeasonResetTracker", "vnt://seasonresettracker");

  auto inbox = MakeItem<UINavigationBarItem>(kInboxItem, *object);
  Label("Title", inbox->GetGameObject(), Engine::LocalizedString(kTable, "Inbox"));
  MakeInboxBadge(*inbox);
  bar->_inboxNavigationBarItem = inbox;
  bar->_inboxDeeplinkDefinition = LinkFor<LiveOps::AnnouncementView>("Inbox", "vnt://inbox");

  // The one item given a validator here, which keeps it off the bar while no event shop is open.
  // The others pass none and leave the definition's validator null.
  auto event = MakeItem<UINavigationBarItem>(kEventShopItem, *object, std::make_shared<EventShopNavigationBarItemVisibilityValidator>());
  Label("Title", event->GetGameObject(), Engine::LocalizedString(kTable, "EventShop"));
  auto balance = event->GetGameObject()->AddComponent<EventShopBalanceNavigationBarItemView>();
  // The balance view gets its item and its styles while the root is still inactive, so both are in
  // place when it wakes.
  balance->_navigationBarItem = event;
  balance->_styleBootstrap = event->GetGameObject()->AddComponent<Orvex::UI::StyleBootstrap>().get();
  bar->eventShopBalanceNavigationBarItemView = balance;
  bar->_eventNavigationBarItem = event;
  bar->_eventDeeplinkDefinition = LinkFor<Shop::EventShopView>("EventShop", "vnt://eventshop");

  // Beside the five: the profile and settings items, whose buttons are deep-link buttons.
  auto profile = MakeLinkItem(kProfileItem, *object, LinkFor<Profile::UserProfileView>("UserProfile", "vnt://userprofile"));
  auto settings = MakeLinkItem(kSettingsItem, *object, LinkFor<Settings::SettingView>("Settings", "vnt://settings"));

  // Takes all seven items, including profile and settings, which have no field in the bar. The
  // controller goes in here as well, and Toggle does nothing as long as the bar has none.
  bar->SetParts({tier, bar->_missionsNavigationBarItem, tracker, inbox, event, profile, settings}, nullptr, navigation);
  MakeRow(*object, true);
  // Activation lets the bar and the item views wake, so whatever they read in Awake has to be
  // assigned above this line.
  object->SetActive(true);
  return bar;
}

}  // namespace VNT::Shell
