"""The live-ops popups' journeys: what the popup showed and what the marketing service heard.

liveops-center-popup.vnt: the centre popup of data/liveops/center-popup.json over the main menu,
confirmed: the template answered "ConfirmButtonAction" once, then dismissed once; the action's link
opened the inbox over the main menu. liveops-players-popup.vnt: the players popup of
data/liveops/players-popup.json with the event's cards read from the stand-in, each once in the
order the campaign listed them, closed by its close button: dismissed once, never answered. Neither
popup changes anything at the server.
"""

from kept import ready_account
from shown import screens, walk

CENTRE, PLAYERS = "VNTCenterPopupTemplate", "VNTEventPlayersPopupTemplate"
PRESENTED = 'marketing service: template "{}" presented'
ANSWERED = 'marketing service: template "{}" answered'
DISMISSED = 'marketing service: template "{}" dismissed'
CONFIRM = "ConfirmButtonAction"
CENTRE_SCREEN, PLAYERS_SCREEN = "LiveOpsCenterPopup", "LiveOpsPlayersPopup"
CENTRE_CONFIRM = "Read the news"
CENTRE_CONFIRM_LOOK = "Confirm colour 2"  # the campaign's "orange"
# The campaign lists 40242, 3062, 40242 again, 3063 and an id the data set lacks.
EVENT_CARDS = ["Rowan Castillo", "Silas Vance", "Gideon Holt"]
PLAYERS_TEXTS = {"Title": "Legends week", "Subtitle": "Three stars join the event"}
PLAYERS_CONFIRM = "See the event"



def _texts(screen, path):
    return [e.get("text") for e in walk(screen) if e.get("kind") == "text" and e.get("path") == path]


def _answers(out, template):
    prefix = ANSWERED.format(template)
    return [line[line.index(prefix) + len(prefix):].strip().strip('"') for line in out.splitlines() if prefix in line]


def _service_problems(out, template, answers):
    found = []
    lines = out.splitlines()
    presented = [i for i, line in enumerate(lines) if PRESENTED.format(template) in line]
    dismissed = [i for i, line in enumerate(lines) if DISMISSED.format(template) in line]
    if len(presented) != 1:
        found.append(f"the template was presented {len(presented)} times, not once")
    if len(dismissed) != 1:
        found.append(f"the template was dismissed {len(dismissed)} times, not once")
    elif presented and dismissed[0] < presented[0]:
        found.append("the template was dismissed before it was presented")
    heard = _answers(out, template)
    if heard != answers:
        found.append(f"the template was answered {heard}, not {answers}")
    if answers and dismissed:
        answered_at = [i for i, line in enumerate(lines) if ANSWERED.format(template) in line]
        if answered_at and answered_at[0] > dismissed[0]:
            found.append("the template was dismissed before its confirm was answered")
    return found


def _centre_problems(out):
    found = _service_problems(out, CENTRE, [CONFIRM])
    shows = screens(out, CENTRE_SCREEN)
    if not shows:
        return found + ["the centre popup was never shown"]
    confirms = [t for s in shows for t in _texts(s, f"{CENTRE_SCREEN}/Content/Confirm/Content/Text")]
    if not confirms or any(t != CENTRE_CONFIRM for t in confirms):
        found.append(f"the centre popup's confirm showed {confirms}, not {CENTRE_CONFIRM!r}")
    looks = [e.get("image") for s in shows for e in walk(s)
             if e.get("kind") == "image" and e.get("path") == f"{CENTRE_SCREEN}/Content/Confirm/Background"]
    if not looks or any(look != CENTRE_CONFIRM_LOOK for look in looks):
        found.append(f"the centre popup's confirm looked {looks}, not {CENTRE_CONFIRM_LOOK!r}")
    if "screen stack: MainTab > Inbox" not in out:
        found.append("the confirm's link did not open the inbox over the main menu")
    return found


def _players_problems(out):
    found = _service_problems(out, PLAYERS, [])
    shows = screens(out, PLAYERS_SCREEN)
    if not shows:
        return found + ["the players popup was never shown"]
    for shown in shows:
        for part, expected in PLAYERS_TEXTS.items():
            texts = _texts(shown, f"{PLAYERS_SCREEN}/Content/{part}")
            if texts != [expected]:
                found.append(f"the players popup's {part} showed {texts}, not {expected!r}")
        names = [e.get("text") for e in walk(shown) if e.get("kind") == "text" and e.get("name") == "Name"
                 and e.get("path", "").startswith(f"{PLAYERS_SCREEN}/Content/Players/")]
        if names != EVENT_CARDS:
            found.append(f"the players popup's cards showed {names}, not {EVENT_CARDS}")
        confirms = _texts(shown, f"{PLAYERS_SCREEN}/Content/Confirm/Content/Text")
        if confirms != [PLAYERS_CONFIRM]:
            found.append(f"the players popup's confirm showed {confirms}, not {PLAYERS_CONFIRM!r}")
    return found


def problems(before, after, out):
    found = []
    old, new = ready_account(before, found, "before"), ready_account(after, found, "after")
    if PRESENTED.format(CENTRE) in out:
        found += _centre_problems(out)
    elif PRESENTED.format(PLAYERS) in out:
        found += _players_problems(out)
    else:
        found.append("no live-ops popup was presented")
    for sent in ("server PUT ", "server POST ", "server DELETE "):
        lines = [line for line in out.splitlines() if sent in line and "/token" not in line]
        if lines:
            found.append(f"the journey sent a change: {lines[0].strip()}")
    if old and new:
        for part in ("economy", "inventory", "players", "user", "franchise"):
            if old.get(part) != new.get(part):
                found.append(f"the player's {part} changed")
    return found
