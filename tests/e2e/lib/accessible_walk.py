"""Reads the program's accessibility tree over AT-SPI and walks it with the
keyboard, as a screen-reader user would.

Usage: accessible_walk.py PROGRAM_PID ARTIFACT_DIR
Exits non-zero with a message on the first check that fails.
"""

import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
ARTIFACTS = sys.argv[2]
CARD_PHOTO = "Photograph of the RX-LINE-77(Q)/55Q card"


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def wait_for(probe, what, seconds=10.0):
    """Polls probe until it returns something true; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows open and close
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise CheckFailed("timed out waiting for " + what)
        time.sleep(0.1)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    time.sleep(0.2)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def descendants(node):
    if node is None:
        return
    yield node
    for child in node:
        yield from descendants(child)


def find(role, name, visible_only=True):
    """The first node of the program with this role and name."""
    app = application()
    for node in descendants(app):
        if node.getRole() != role or node.name != name:
            continue
        if visible_only and not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return node
    return None


def has(node, state):
    return node.getState().contains(state)


def dialog(name):
    return find(pyatspi.ROLE_DIALOG, name)


def do_action(node, action_name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action_name in names, "%s offers %s, not %s" % (node.name, names, action_name))
    actions.doAction(names.index(action_name))


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def combo_text(combo):
    """The list's current entry: its name says the setting, then the entry."""
    return combo.name.partition(", ")[2]


def list_of(popup):
    """The popup's list; its name starts with the setting the popup is titled with."""
    for node in descendants(popup):
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            check(node.name.startswith(popup.name + ", ") and not labelled_by(node),
                  "the %s list is named %r, labelled by %s" % (popup.name, node.name, labelled_by(node)))
            check(node.queryValue() is not None, "the %s list has no value" % popup.name)
            return node
    raise CheckFailed("no list in " + popup.name)


def check_tree():
    photo = wait_for(lambda: find(pyatspi.ROLE_IMAGE, CARD_PHOTO), "the photograph", 20)
    rings = [photo.getChildAtIndex(i) for i in range(photo.childCount)]
    check([r.getRole() for r in rings] == [pyatspi.ROLE_PUSH_BUTTON] * 3,
          "the photograph's children are not three push buttons: %s" % [r.getRoleName() for r in rings])
    # No popup has opened yet: the rings say the entries their drawings
    # stand for, and where the cap goes on their jumpers.
    expected = ["Interrupt Enable, JP1, Disabled",
                "Interrupt Enable, JP2, Disabled",
                "Buffer Enabling, JP3, Software Tristated"]
    check([r.name for r in rings] == expected, "rings named %s" % [r.name for r in rings])
    check(rings[2].description == "JP3: cap on the two pins toward TST",
          "Buffer Enabling is described as %r" % rings[2].description)
    for ring in rings:
        check(has(ring, pyatspi.STATE_FOCUSABLE), ring.name + " is not focusable")
        check(not has(ring, pyatspi.STATE_CHECKED), ring.name + " is checked with no popup")
        check(has(ring, pyatspi.STATE_EXPANDABLE) and not has(ring, pyatspi.STATE_EXPANDED),
              ring.name + " does not read as a closed popup's button")
    return rings


def check_press_action(ben_ring):
    do_action(ben_ring, "Press")
    popup = wait_for(lambda: dialog("Buffer Enabling"), "the Buffer Enabling dialog")
    check(popup.description.startswith("If the TST/BEN jumper"), "popup described as %r" % popup.description)
    wait_for(lambda: has(ben_ring, pyatspi.STATE_CHECKED), "the pressed ring to read checked")
    wait_for(lambda: has(ben_ring, pyatspi.STATE_EXPANDED), "the pressed ring to read expanded")

    combo = list_of(popup)
    wait_for(lambda: has(combo, pyatspi.STATE_FOCUSED), "the focus on the list")
    check(combo_text(combo) == "Software Tristated", "the list shows %r" % combo_text(combo))
    jumper = find(pyatspi.ROLE_PUSH_BUTTON, "TST/BEN jumper")
    check(jumper is not None, "no TST/BEN jumper in the popup")
    check(jumper.description == "JP3: cap on the two pins toward TST",
          "the TST/BEN jumper reads %r" % jumper.description)
    check(find(pyatspi.ROLE_CHECK_BOX, "IEN jumper", visible_only=False) is not None,
          "no IEN jumper check box")

    key("Escape")
    wait_for(lambda: dialog("Buffer Enabling") is None, "Esc to close the popup")
    wait_for(lambda: not has(ben_ring, pyatspi.STATE_CHECKED), "the ring to read unchecked")


def tab_to(node, what):
    for _ in range(8):
        if has(node, pyatspi.STATE_FOCUSED):
            return
        key("Tab")
    raise CheckFailed("Tab never reached " + what)


def keyboard_walk(rings):
    ien_ring, ben_ring = rings[0], rings[2]

    tab_to(ben_ring, "Buffer Enabling")
    key("Return")
    combo = list_of(wait_for(lambda: dialog("Buffer Enabling"), "Enter to open Buffer Enabling"))
    wait_for(lambda: has(combo, pyatspi.STATE_FOCUSED), "the focus on the Buffer Enabling list")
    key("Down")
    wait_for(lambda: combo_text(combo) == "Always Enabled", "the list to show Always Enabled")
    jumper = find(pyatspi.ROLE_PUSH_BUTTON, "TST/BEN jumper")
    wait_for(lambda: jumper.description == "JP3: cap on the two pins toward BEN", "the drawing to read on BEN")
    key("Escape")
    wait_for(lambda: dialog("Buffer Enabling") is None, "Esc to close Buffer Enabling")
    wait_for(lambda: ben_ring.name == "Buffer Enabling, JP3, Always Enabled", "the ring to say its new setting")

    tab_to(ien_ring, "Interrupt Enable")
    key("space")
    wait_for(lambda: dialog("Interrupt Enable"), "Space to open Interrupt Enable")
    drawing = wait_for(lambda: find(pyatspi.ROLE_CHECK_BOX, "IEN jumper"), "the IEN drawing")
    check(not has(drawing, pyatspi.STATE_CHECKED), "the IEN jumper starts installed")
    tab_to(drawing, "the IEN drawing")
    key("space")
    wait_for(lambda: has(drawing, pyatspi.STATE_CHECKED), "Space to install the IEN jumper")
    ien_combo = list_of(dialog("Interrupt Enable"))
    wait_for(lambda: combo_text(ien_combo) == "Enabled", "the IEN list to show Enabled")
    key("Escape")
    wait_for(lambda: dialog("Interrupt Enable") is None, "Esc to close Interrupt Enable")

    # The main window has the focus back, on the ring last pressed.
    wait_for(lambda: has(ien_ring, pyatspi.STATE_FOCUSED), "the focus back on the Interrupt Enable ring")


def main():
    wait_for(application, "the program on the accessibility bus", 30)
    try:
        rings = check_tree()
        check_press_action(rings[2])
        keyboard_walk(rings)
    except CheckFailed as failure:
        subprocess.run(["import", "-window", "root", ARTIFACTS + "/accessibility-failure.png"])
        print("FAIL: " + str(failure), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
