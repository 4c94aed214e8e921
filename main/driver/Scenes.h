#pragma once
// The scenes of the start-up as vnt composes them: "Splash", "Session", "LoadScreen", "Main",
// "Deleted" and "Quit", with the session's screens built in code. Each scene prints its steps and
// ends the run on the failures no player is there to retry.
namespace VNT::Driver {

struct Session;

void RegisterScenes(Session& session);

}  // namespace VNT::Driver
