/*
 * Prints a line whenever the active scene changes, with the milliseconds since the previous
 * change, the first counted from this call.
 */
#include <string>

#include "engine/core/Scene.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void PrintSceneChanges(Session& session) {
  session.sceneSince = Clock::now();
  // The handler keeps a raw pointer, so the session must outlive it.
  Session* run = &session;
  Engine::SceneManager::activeSceneChanged().Add([run](const Engine::Scene&, const Engine::Scene& to) {
    const auto now = Clock::now();
    Print("scene \"" + to.Name() + "\" active, " + std::to_string(Milliseconds(now - run->sceneSince)) + " ms after the previous one");
    run->sceneSince = now;
  });
}

}  // namespace VNT::Driver
