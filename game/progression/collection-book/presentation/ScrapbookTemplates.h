#pragma once
// The collection book's templates, made in code where the game has editor ones and registered by
// key from the book's module entry: "Scrapbook", the screen (the container the book goes into and the
// reference to the book; no spinner: the stand-in answers at once), and "ScrapbookBook", the book the screen loads by that
// reference: the page engine with its curl and automatic flipper, two spread views per section
// (the cover, the foreword and the back cover one each), the navigation buttons and the swipe
// zones. A collection spread shows four cards a page with their "#n" and points and the group's
// claim; a reward spread two rewards a page, each with its claim. The screen's link
// ("vnt://scrapbook") is added to the main router. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Progression {

inline constexpr const char* kScrapbookTemplate = "Scrapbook";
inline constexpr const char* kScrapbookBookTemplate = "ScrapbookBook";

std::shared_ptr<Engine::GameObject> MakeScrapbookTemplate();
std::shared_ptr<Engine::GameObject> MakeScrapbookBookTemplate();

void RegisterScrapbookTemplates();

}  // namespace VNT::Progression
