// The roster share of the stand-in's ready player end to end: the real owned-card and line-up
// actions against the loopback stand-in, the content-card collection filled from it, the real
// owned-card mapper and picture download, the real share view writing the picture and the
// recording share sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FakeShareSheet.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/memory/OrvexMemoryDependencyRegistrator.h"
#include "framework/services/memory/RefSprite.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/screens/bootstrap/PlayerScreensModule.h"
#include "game/players/screens/share/RosterShare.h"
#include "startup/account/tests/AccountTestSupport.h"

namespace VNT::Players {
namespace {

using Position = Player::Position;
using Ids = std::vector<std::int64_t>;

// Without a parent the object stands on its own as the root of a tree. Each object gets its
// RectTransform here, because the picture's size and the capture rectangle are set through it
// later.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class RosterShareStandInTest : public Account::Testing::AccountFixture {
 protected:
  // The order matters: the registrators fill the container first, the sign-in comes next because
  // the user and franchise reads depend on it, and the card collection is mapped before the
  // request record is cleared. The view is wired last, on an inactive object.
  RosterShareStandInTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTPlayersDependencyRegistrator().Register(container);
    VNTPlayersPresentationDependencyRegistrator().Register(container);
    Playbook::VNTPlaybookDependencyRegistrator().Register(container);
    Orvex::Services::OrvexMemoryDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
        std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    PlayersModule().RegisterPresentation(container);
    PlayerScreensModule().RegisterPresentation(container);

    server.AddAccount("ready-player", "pw");
    EXPECT_TRUE(Await(client->AuthenticateAsync("ready-player", "pw")).IsCompletedSuccessfully());
    const auto me = Run(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    // The path is built from the id the previous call returned, so the franchise taken below
    // belongs to the user who signed in. Without a franchise, at(0) throws and the fixture fails
    // to construct.
    const auto franchises =
        Run(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises"));
    user = std::make_shared<Account::UserViewModel>();
    user->name = me["name"].get<std::string>();
    franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = franchises.at(0)["id"].get<std::int64_t>();
    Resolve<Account::IUser>()->SetCurrent(user);
    Resolve<Account::IFranchise>()->SetCurrent(franchise);
    // The content-card collection the mapper reads, as the content preload fills it.
    Await(Orvex::Actions::Constructor::Invoke<PlayerViewModelCollectionMapAction>(container)->HandleAsync()).Result();
    // Forgets the requests of the sign-in and of the card mapping, so the picture requests counted
    // by the test come from the share's load alone. Emptying the cache as well means a sprite
    // found there later was downloaded by that load.
    server.ClearRecord();
    cache->DeleteAll();
    // With no offset from the server, the time in the picture's file name is expected to equal the
    // device clock that the test pins.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Engine::LocalizationSettings::StringDatabase().GetTable("Generic")->AddEntry("Test_ShareRoster", "My roster");

    root = Ui("Share");
    // The root stays inactive until the canvas, the capture rectangle, the text and all the blocks
    // are assigned, so the view wakes up fully wired at SetActive(true) below.
    root->SetActive(false);
    canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetEnabled(false);
    auto picture = Ui("Picture", root.get());
    Engine::RectTransform::GetOrAdd(*picture).SetSizeDelta({40, 30});
    view = root->AddComponent<RosterShareView>();
    view->_canvas = canvas.get();
    view->_captureRect = &Engine::RectTransform::GetOrAdd(*picture);
    view->_shareText = Engine::LocalizedString("Generic", "Test_ShareRoster");
    view->Constructor(Orvex::Core::ServerDateTime::Instance());
    for (const auto position : kBlocks) Block(position);
    root->SetActive(true);
    Engine::ShareSheet().Install(sheet);
    // Both events are only counted, so the test can tell one prompt from a repeated one and a
    // failure from silence.
    prompted = view->OnDidPromptShare.Add([this] { ++didPrompt; });
    failed = view->OnFailedToPromptShare.Add([this] { ++didFail; });
  }
  ~RosterShareStandInTest() override { Engine::ShareSheet().Install(nullptr); }

  // A block of six card views: more than any of the ready player's positions holds.
  void Block(Position position) {
    // The view and the block keep raw pointers here. The card objects returned by Ui are dropped
    // at the end of the statement, so it is their parent that keeps them alive, and root must
    // outlive the use of the blocks.
    auto object = Ui("Block", root.get());
    auto block = object->AddComponent<RosterSharePositionGroupView>();
    block->position = position;
    for (int i = 0; i < 6; ++i) block->_playerViews.emplace_back(Ui("Card", object.get())->AddComponent<UserPlayerBindableView>().get());
    view->_positionGroupViews.emplace_back(block.get());
    blocks[position] = block;
  }
  // The ids the block's shown cards are bound to, in card order.
  Ids Shown(Position position) const {
    Ids ids;
    // Inactive cards and cards without a model are left out: a block with two players bound out of
    // six views gives two ids.
    for (const auto& card : blocks.at(position)->_playerViews)
      if (card.get()->GetGameObject()->ActiveSelf() && card.get()->model) ids.push_back(card.get()->model->id);
    return ids;
  }

  // The fixture's blocks, the picture checks and the line-up comparison all loop over this list,
  // so a position added here gets a block and is checked too.
  static constexpr Position kBlocks[] = {Position::QB, Position::WR, Position::DT, Position::K};
  std::shared_ptr<Account::UserViewModel> user;
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Engine::Canvas> canvas;
  std::shared_ptr<RosterShareView> view;
  std::map<Position, std::shared_ptr<RosterSharePositionGroupView>> blocks;
  std::shared_ptr<Engine::FakeShareSheet> sheet = std::make_shared<Engine::FakeShareSheet>();
  int didPrompt = 0, didFail = 0;
  Engine::Event<>::Token prompted = 0;
  Engine::Event<>::Token failed = 0;
};

TEST_F(RosterShareStandInTest, TheReadyPlayersRosterIsWrittenAsAPictureAndHandedToTheShareSheet) {
  // Pins the device clock for the whole test. The seconds, 1700000123, reappear in the expected
  // file name, so the two must change together.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'700'000'123, Engine::DateTimeKind::Utc)};
  auto presenter = Resolve<IRosterSharePresenter>();
  ASSERT_TRUE(presenter);
  presenter->Bind(view);
  Await(presenter->LoadDataAsync()).Result();
  ASSERT_EQ(didFail, 0);
  ASSERT_EQ(didPrompt, 1);
  // The blocks' first pictures came from the stand-in's whole addresses and were there to be drawn.
  std::size_t pictures = 0;
  for (const auto& request : server.Requests())
    if (request.path.rfind("images/", 0) == 0) {
      // Counted so that the check on the path cannot pass merely because no picture was requested
      // at all.
      ++pictures;
      EXPECT_EQ(request.path.rfind("images/portrait-", 0), 0u) << request.path;
    }
  EXPECT_GT(pictures, 0u);
  for (const auto position : kBlocks) {
    const auto& first = blocks.at(position)->_playerViews.front().get()->model;
    ASSERT_TRUE(first && first->content) << ToString(position);
    EXPECT_EQ(first->content->imageUrl.rfind(server.BaseUrl() + "images/", 0), 0u) << first->content->imageUrl;
    // The sprite is looked up under "Sprite/" followed by the card's full address. An entry alone
    // is not enough: it must still be valid and hold its object, or there would be nothing to
    // draw.
    const auto held = cache->Get<std::shared_ptr<Orvex::Services::RefSprite>>("Sprite/" + first->content->imageUrl);
    EXPECT_TRUE(held && held->IsValid() && held->RefObject()) << ToString(position) << ": " << first->content->imageUrl;
  }

  // "Ready Player": the space is no file-name character.
  ASSERT_EQ(user->name, "Ready Player");
  // The expected name is the user's name with the space turned into an underscore, then
  // "_Roster_", then the pinned seconds.
  const auto path = std::filesystem::path(Engine::Application::temporaryCachePath()) / "Ready_Player_Roster_1700000123.png";
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  ASSERT_FALSE(bytes.str().empty());
  // FF D8 opens a JPEG stream, so the encoding is checked by content and not by the file's
  // extension. The explicit length 2 takes exactly these two bytes.
  EXPECT_EQ(bytes.str().substr(0, 2), std::string("\xff\xd8", 2));
  const auto decoded = Engine::Texture2D::Decode(bytes.str());
  ASSERT_TRUE(decoded) << "the written picture decodes";
  EXPECT_GT(decoded->Width(), 0);
  EXPECT_GT(decoded->Height(), 0);

  ASSERT_EQ(sheet->fileShares.size(), 1u);
  // The picture must go out through the file share alone; a plain text share beside it would fail
  // here.
  EXPECT_TRUE(sheet->shares.empty());
  EXPECT_EQ(sheet->fileShares[0].text, "My roster");
  EXPECT_EQ(sheet->fileShares[0].filePath, path.string());
  EXPECT_EQ(sheet->fileShares[0].chooserTitle, "Select App To Share With");
  EXPECT_EQ(sheet->fileShares[0].mimeType, "image/*");
  // The fixture switched the canvas off before the load, and it must be off again once the picture
  // has been handed over.
  EXPECT_FALSE(canvas->Enabled());

  // Each block holds the position's Roster players in the server's line-up order.
  const auto lineup = Run(Resolve<Playbook::ILineupGetAction>()->ProcessAsync(franchise->id));
  ASSERT_TRUE(lineup);
  // Read again through the real action, so the count below is independent of what the view was
  // given.
  const auto owned = Run(Resolve<IUserPlayerGetAllWithContentAction>()->ProcessAsync());
  for (const auto position : kBlocks) {
    Ids expected;
    for (const auto& chart : lineup->positions)
      if (chart.position == position) expected = chart.playerIds;
    // Cards outside the roster and cards without content are not counted. Equal sizes show that
    // the line-up leaves no roster player out, and the non-empty check keeps two empty lists from
    // passing.
    std::size_t rostered = 0;
    for (const auto& [card, content] : owned)
      if (card->location == UserPlayer::Location::Roster && content && content->position == position) ++rostered;
    EXPECT_EQ(expected.size(), rostered) << ToString(position) << ": the line-up lists every Roster player";
    EXPECT_FALSE(expected.empty()) << ToString(position);
    // Compares order as well as membership. This can hold only while a position has at most the
    // six players a block has views for.
    EXPECT_EQ(Shown(position), expected) << ToString(position);
  }
}

}  // namespace
}  // namespace VNT::Players
