#pragma once
// A cell part of the team's screen templates (the training screens' and, above them, the
// playbook's): the lists copy their cell templates and lay the copies out themselves, which the
// screen's touch set-up never sees.
namespace Engine {
class GameObject;
}

namespace VNT::Training {

// Every part inside the cell fills it and lets touches through, and the cell itself takes them, so
// a touch anywhere on a copy lands on that copy (its buttons, placed after this, take their own).
void CellTakesTouches(Engine::GameObject& cell);

}  // namespace VNT::Training
