/*
 * Loads the owned players and the line-up, arranges them in two ways, draws them as one picture
 * and passes the written file to the device's share sheet. The controller starts the presenter's
 * load once the view is up. The presenter then calls the view's DidLoadData, which binds,
 * snapshots, writes and shares in one synchronous call, so an exception from those steps comes
 * back to the presenter and ends in Fail. The view answers through two events, one for a sheet
 * that was opened and one for a failure, and the controller closes the screen on either. Listeners
 * must therefore be attached for the screen to close by itself.
 */
#include "game/players/screens/share/RosterShare.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/content/ImageEncoding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ShareSheet.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/RectTransformExtensions.h"
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"

namespace VNT::Players {

// ---- presenter --------------------------------------------------------------------------------

RosterSharePresenter::RosterSharePresenter(std::shared_ptr<IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                                           std::shared_ptr<Playbook::ILineupGetAction> lineupGetAction,
                                           std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> remoteTextureGetAllAction,
                                           std::shared_ptr<IUserPlayerViewModelMapper> mapper, std::shared_ptr<Account::IUser> user,
                                           std::shared_ptr<Account::IFranchise> franchise,
                                           std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
    : Presenter(std::move(messageBus)), _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)),
      _lineupGetAction(std::move(lineupGetAction)), _remoteTextureGetAllAction(std::move(remoteTextureGetAllAction)),
      _mapper(std::move(mapper)), _user(std::move(user)), _franchise(std::move(franchise)) {}

// Ends a load that cannot finish: no current franchise, failed reads, failed ordering, or an
// exception out of the view. With no view bound it does nothing.
void RosterSharePresenter::Fail() {
  if (auto view = _view()) view->DidFailToLoadData();
}

// The caller may drop the returned task, so the coroutine holds its own reference to the presenter
// until PresentAsync is done. This needs a presenter owned by a shared_ptr. The franchise is
// checked first because the line-up request takes its id.
Engine::Task<void> RosterSharePresenter::LoadDataAsync() {
  auto keepAlive = shared_from_this();
  const auto& current = _franchise->current();
  if (!current) {
    Fail();
    co_return;
  }
  auto pairsTask = _userPlayerGetAllWithContentAction->ProcessAsync();
  auto lineupTask = _lineupGetAction->ProcessAsync(current->id);
  bool loaded = false;
  UserPlayerWithContentList pairs;
  Playbook::LineupPtr lineup;
  // The callbacks write to locals of this coroutine, which stay alive while it is suspended here.
  // On failure the second callback has already told the view, so the check of `loaded` below only
  // returns and does not report twice.
  co_await ExecuteAsync(
      pairsTask, lineupTask,
      [&](const UserPlayerWithContentList& all, const Playbook::LineupPtr& line) {
        loaded = true;
        pairs = all;
        lineup = line;
      },
      [this](std::exception_ptr) { Fail(); });
  if (!loaded) co_return;
  co_await PresentAsync(std::move(pairs), std::move(lineup));
}

namespace {

// A pair can lack its card; it then counts as 0 and sorts behind positively rated players instead
// of being dereferenced.
std::int32_t OverallOf(const UserPlayerWithContent& pair) {
  const auto& card = std::get<1>(pair);
  return card ? card->Rating(0) : 0;
}

UserPlayerList OwnedOf(const UserPlayerWithContentList& pairs) {
  UserPlayerList owned;
  owned.reserve(pairs.size());
  for (const auto& pair : pairs) owned.push_back(std::get<0>(pair));
  return owned;
}

}  // namespace

// Builds `players` and `roster` from the same pairs, waits for the pictures, then hands both to
// the view. An exception while ordering only sets `failed`, and the view is told after the handler
// has ended.
Engine::Task<void> RosterSharePresenter::PresentAsync(UserPlayerWithContentList pairs, Playbook::LineupPtr lineup) {
  bool failed = false;
  RosterByPosition roster;
  std::vector<UserPlayerViewModelPtr> players;
  try {
    // A: the collection by position, each position's equal ratings kept in the highest-first order.
    auto byRating = pairs;
    // A copy is sorted because `pairs` must keep the server's order for the second grouping. For
    // ratings 80, 90, 80 the result is 90, then the first 80, then the second.
    std::stable_sort(byRating.begin(), byRating.end(),
                     [](const UserPlayerWithContent& a, const UserPlayerWithContent& b) { return OverallOf(a) > OverallOf(b); });
    const auto comparison = PlayerCollection::ToPositionDictionary(byRating);
    // B: the collection by position in the server's order.
    UserPlayersByPosition serverOrder;
    for (const auto& pair : pairs)
      if (std::get<1>(pair)) serverOrder[std::get<1>(pair)->position].push_back(pair);

    // Only players located in the Roster are shown, but the position groups they are mapped
    // against come from the whole collection, so the two inputs must not be swapped or narrowed
    // together.
    const auto rosterOwned = OwnedOf(PlayerCollection::GetByLocation(pairs, UserPlayer::Location::Roster));
    players = _mapper->MapMany(rosterOwned, &comparison);
    // Highest rating first, with ties settled by position order: 88 at position order 2, 91 at 5
    // and 88 at 1 come out as 91, 88 (1), 88 (2).
    std::stable_sort(players.begin(), players.end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
      if (a->primaryRating() != b->primaryRating()) return a->primaryRating() > b->primaryRating();
      return a->GetSortedPosition() < b->GetSortedPosition();
    });
    // The same owned players are mapped again, this time against the server-order groups. Sorting
    // comes before grouping because the code below takes the front of a group as that position's
    // first player.
    auto starting = _mapper->MapMany(rosterOwned, &serverOrder);
    RosterOrder::SortByPositionAndDepth(starting, lineup.get());
    roster = RosterOrder::GroupByPosition(starting);
  } catch (...) {
    LogException(std::current_exception());
    failed = true;
  }
  if (failed) {
    Fail();
    co_return;
  }

  // Only the picture of each position's first player is drawn large enough to wait for.
  std::vector<std::string> urls;
  for (const auto& [position, models] : roster)
    if (!models.empty() && models.front()->content) urls.push_back(models.front()->content->imageUrl);
  // Waited for so that the picture is taken with them; a portrait that does not load keeps its
  // card's placeholder, as a remote image does, and the roster is shared all the same.
  try {
    (void)co_await _remoteTextureGetAllAction->ProcessAsync(urls);
  } catch (...) {
    LogException(std::current_exception());
  }

  // The view is fetched only after the wait, since it may have been unbound meanwhile. Without one
  // the load ends quietly, with no failure reported.
  auto view = _view();
  if (!view) co_return;
  try {
    // Both lists are moved into the view and must not be used here afterwards.
    view->DidLoadData(_franchise->current(), _user->current(), std::move(players), std::move(roster));
  } catch (...) {
    // Taking, writing or sharing the picture failed: the screen closes as on a failed load.
    LogException(std::current_exception());
    failed = true;
  }
  if (failed) Fail();
}

// The presenter holds no router; it publishes a request whose builder removes the screen by its
// interface type once it is given a router.
void RosterSharePresenter::Close() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IRosterShareView>(true); };
  _messageBus->Publish(message);
}

// ---- position block ---------------------------------------------------------------------------

void RosterSharePositionGroupView::SetPositionTitleAndValue(const std::vector<UserPlayerViewModelPtr>& players) {
  // The title needs both the text view and the collection, while the rating is set independently.
  // The rating takes in the full list, including players beyond the number of cards in the block.
  if (auto* title = _positionTitleTextView.get(); title && _positionCollection)
    title->SetText(_positionCollection->GetPositionLocalization(position, PlayerLocalizationType::Title).GetLocalizedString());
  if (auto* rating = _ratingView.get()) rating->Configure(UI::PlayerViewModelExtensions::SumRating(players));
}

// Cards are filled from the front. With 5 cards and 3 players, cards 0 to 2 are bound and numbered
// 1 to 3, and cards 3 and 4 are hidden. Players past the last card are not drawn, and a card
// without a matching ordinal text is still bound.
void RosterSharePositionGroupView::SetPositionPlayers(const std::vector<UserPlayerViewModelPtr>& players) {
  for (std::size_t i = 0; i < _playerViews.size(); ++i) {
    UserPlayerBindableView* card = _playerViews[i].get();
    if (card == nullptr) continue;
    if (i < players.size()) {
      card->Bind(players[i]);
      if (i < _ordinalTextViews.size())
        if (auto* ordinal = _ordinalTextViews[i].get())
          ordinal->SetText(_ordinalFormat.GetLocalizedString({static_cast<std::int64_t>(i + 1)}));
    } else if (Engine::GameObject* object = card->GetGameObject()) {
      object->SetActive(false);
    }
  }
}

// ---- view -------------------------------------------------------------------------------------

namespace RosterShareFiles {

// Replaces by character rather than by byte: in UTF-8 the lead byte becomes "_" and the
// continuation bytes (binary 10xxxxxx) are skipped. "Zoë B" with timestamp 5 gives
// "Zo__B_Roster_5", one underscore for "ë" and one for the space. An empty name gives "_Roster_5".
// Dots and slashes are replaced too, so a name cannot add a folder.
std::string FileName(const std::string& userName, std::int64_t timestamp) {
  std::string safe;
  safe.reserve(userName.size());
  for (const unsigned char c : userName) {
    if ((c & 0xC0) == 0x80) continue;  // the rest of a character already replaced
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    safe.push_back(allowed ? static_cast<char>(c) : '_');
  }
  return safe + "_Roster_" + std::to_string(timestamp);
}

}  // namespace RosterShareFiles

void RosterShareView::Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _serverDateTime = std::move(serverDateTime);
}

// Everything is bound before the snapshot, because the picture shows whatever the views hold at
// that moment. Absent optional views are skipped, but a missing capture rectangle throws before
// the canvas is switched on.
void RosterShareView::DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
                                  std::shared_ptr<Account::UserViewModel> userViewModel, std::vector<UserPlayerViewModelPtr> players,
                                  RosterByPosition roster) {
  if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(franchiseViewModel);
  if (auto* user = _userBindableView.get()) user->Bind(userViewModel);
  if (auto* stats = _playerStatsGroupView.get()) stats->Configure(players);
  static const std::vector<UserPlayerViewModelPtr> kNone;
  for (const auto& ref : _positionGroupViews) {
    RosterSharePositionGroupView* block = ref.get();
    if (block == nullptr) continue;
    // A position without Roster players draws an empty block rated 0.
    const auto* found = roster.Find(block->position);
    block->Configure(found ? *found : kNone);
  }

  Engine::RectTransform* captured = _captureRect.get();
  if (captured == nullptr) throw Engine::InvalidOperationException("The roster picture has no rectangle to capture.");
  Engine::Canvas* canvas = _canvas.get();
  if (canvas) canvas->SetEnabled(true);
  // Switches the canvas off when the function is left, by return or by exception. Without it a
  // throw from the snapshot or from Share would leave the canvas enabled.
  struct CanvasOff {
    Engine::Canvas* canvas;
    ~CanvasOff() {
      if (canvas) canvas->SetEnabled(false);
    }
  } off{canvas};
  auto texture = Orvex::UI::RectTransformExtensions::SnapshotFromRoot(*captured);
  // Without an injected clock the timestamp is 0, so a second share under the same name would
  // replace the first file.
  const std::int64_t timestamp = _serverDateTime ? _serverDateTime->GetCurrentTimestamp() : 0;
  Share(texture, RosterShareFiles::FileName(userViewModel ? userViewModel->name : std::string(), timestamp));
}

// Takes over the texture: after a successful write it is destroyed, so the caller must not use it
// again. The steps run in the order encode, write, free, share, and a failure in writing throws
// before the sheet is opened.
std::filesystem::path RosterShareView::Share(const std::shared_ptr<Engine::Texture2D>& texture, const std::string& fileName) {
  if (!texture) throw Engine::InvalidOperationException("No roster picture was taken.");
  const std::filesystem::path folder(Engine::Application::temporaryCachePath());
  // Share can be called with any name, so the parent folder is compared afterwards. A name such as
  // "a/b" would give the parent "<folder>/a" and is refused.
  const std::filesystem::path path = folder / (fileName + ".png");
  // The name was made safe, so the file is the cache folder's own.
  if (path.parent_path() != folder) throw Engine::InvalidOperationException("The roster picture's name leaves the cache folder.");
  std::filesystem::create_directories(folder);
  const std::string bytes = Engine::EncodeToJPG(*texture);
  {
    // The stream lives in its own block so that the file is closed before its path goes to the
    // share sheet.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw Engine::InvalidOperationException("The roster picture could not be written to " + path.string() + ".");
  }
  texture->Destroy();
  // A missing sheet is reported through the failure event, not by an exception, and the path of
  // the written file is still returned.
  const auto sheet = Engine::ShareSheet().Installed();
  if (sheet == nullptr) {
    // No share sheet on this device: nothing was offered, which is no prompt.
    OnFailedToPromptShare.Raise();
    return path;
  }
  sheet->ShareFile(_shareText.GetLocalizedString(), path.string(), RosterShareFiles::kChooserTitle, RosterShareFiles::kMimeType);
  OnDidPromptShare.Raise();
  return path;
}

// Raising the same event as a missing share sheet lets the controller close the screen by one
// route for both.
void RosterShareView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  OnFailedToPromptShare.Raise();
}

// ---- controller -------------------------------------------------------------------------------

void RosterShareViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) (void)_presenter->LoadDataAsync();
}

// The handlers capture the controller itself, so the tokens are kept and RemoveListeners has to
// run before the controller goes away.
void RosterShareViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  _didPromptToken = view->OnDidPromptShare.Add([this] {
    if (_presenter) _presenter->Close();
  });
  _failedToken = view->OnFailedToPromptShare.Add([this] {
    if (_presenter) _presenter->Close();
  });
}

// Undoes AddListeners in reverse order: own handlers first, then the base class.
void RosterShareViewController::RemoveListeners() {
  if (view) {
    view->OnDidPromptShare.Remove(_didPromptToken);
    view->OnFailedToPromptShare.Remove(_failedToken);
  }
  ViewController::RemoveListeners();
}

void RegisterRosterShareViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<RosterShareView, IRosterShareView>(); }

}  // namespace VNT::Players
