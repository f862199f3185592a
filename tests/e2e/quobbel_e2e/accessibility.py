# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the game: its widgets as the AT-SPI bridge exposes them
(python3-pyatspi), and the events the bridge sends when something changes."""

import os

from . import waiting

_pyatspi = None
_glib = None


def _load(desktop):
    """pyatspi finds the accessibility bus through the environment when it is first used, so it
    is imported only once the desktop's buses are up."""
    global _pyatspi, _glib
    if _pyatspi is None:
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[name] = desktop.env[name]
        os.environ["AT_SPI_BUS_ADDRESS"] = desktop.accessibility_bus
        try:
            import pyatspi
            from gi.repository import GLib
        except ImportError as error:
            raise AssertionError(
                f"{error}: the desktop tests need Debian's python3-pyatspi "
                "(run them with Debian's /usr/bin/python3)"
            ) from None
        _pyatspi, _glib = pyatspi, GLib
        context = GLib.MainContext.default()
        waiting.idle_hooks.append(lambda: _drain(context))
    return _pyatspi


def _drain(context):
    while context.pending():
        context.iteration(False)


class Node:
    """One accessible object, read afresh on every access (no cached names or states)."""

    def __init__(self, accessible):
        self._accessible = accessible

    def __eq__(self, other):
        return isinstance(other, Node) and _same(self._accessible, other._accessible)

    def __hash__(self):
        return 0

    def __repr__(self):
        try:
            return f"<{self.role} {self.name!r}>"
        except Exception:  # noqa: BLE001 - a vanished object still gets a description
            return "<gone>"

    @property
    def role(self):
        return self._accessible.getRoleName()

    @property
    def name(self):
        return self._accessible.name or ""

    @property
    def description(self):
        return self._accessible.description or ""

    @property
    def states(self):
        return {_pyatspi.stateToString(s) for s in self._accessible.getState().getStates()}

    @property
    def focused(self):
        return "focused" in self.states

    @property
    def extents(self):
        """Left, top, width and height on the screen."""
        box = self._accessible.queryComponent().getExtents(_pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    @property
    def centre(self):
        x, y, width, height = self.extents
        return (x + width // 2, y + height // 2)

    @property
    def text(self):
        text = self._accessible.queryText()
        return text.getText(0, -1)

    @property
    def selection(self):
        """(start, end) of the selected text, or None when nothing is selected."""
        text = self._accessible.queryText()
        if text.getNSelections() == 0:
            return None
        start, end = text.getSelection(0)
        return (start, end) if start != end else None

    def press(self):
        """Presses the object through its accessible action "Press", as a screen reader's
        activate command or a switch-access tool does."""
        action = self._accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise AssertionError(f"{self!r} has no action Press, only {names!r}")
        action.doAction(names.index("Press"))

    def set_text_contents(self, text):
        """Replaces the whole text through the EditableText interface."""
        self._accessible.queryEditableText().setTextContents(text)

    def insert_text(self, offset, text):
        """Inserts text at offset through the EditableText interface."""
        self._accessible.queryEditableText().insertText(offset, text, len(text))

    def text_at(self, offset, boundary):
        """The text at offset by a boundary ("word" or "line") and its start and end."""
        kind = {"word": _pyatspi.TEXT_BOUNDARY_WORD_START,
                "line": _pyatspi.TEXT_BOUNDARY_LINE_START}[boundary]
        return tuple(self._accessible.queryText().getTextAtOffset(offset, kind))

    @property
    def localized_role(self):
        return self._accessible.getLocalizedRoleName()

    def labelled_by(self):
        """The objects that label this one (AT-SPI's labelled-by relation)."""
        nodes = []
        for relation in self._accessible.getRelationSet():
            if relation.getRelationType() == _pyatspi.RELATION_LABELLED_BY:
                nodes += [Node(relation.getTarget(i)) for i in range(relation.getNTargets())]
        return nodes

    @property
    def children(self):
        return [Node(child) for child in self._accessible if child is not None]

    @property
    def parent(self):
        parent = self._accessible.parent
        return Node(parent) if parent is not None else None

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()

    def find(self, **wanted):
        """The first descendant whose attributes (role, name, description) all match, or None."""
        for node in self.descendants():
            if all(getattr(node, key) == value for key, value in wanted.items()):
                return node
        return None

    def text_of_all(self):
        """Every name and every text below this node, in tree order: what a screen reader can
        read out of it."""
        texts = []
        for node in [self, *self.descendants()]:
            if node.name:
                texts.append(node.name)
            try:
                content = node.text
            except NotImplementedError:
                continue
            if content:
                texts.append(content)
        return texts


def _same(a, b):
    try:
        return a == b or (a.get_bus_name(), a.get_path()) == (b.get_bus_name(), b.get_path())
    except AttributeError:
        return a == b


class Bridge:
    """The accessibility bus of one desktop, seen from the test process."""

    def __init__(self, desktop):
        self._pyatspi = _load(desktop)

    def application(self, pid):
        """The accessible application of process pid, or None while it is not registered."""
        from gi.repository import Atspi

        for app in self._pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                app.clear_cache()
                return Node(app)
        return None

    def record(self, *event_types):
        return EventRecording(self._pyatspi, event_types)


class EventRecording:
    """Collects the bridge's events of the given types from the moment it is made; a context
    manager that stops listening at its end."""

    def __init__(self, pyatspi, event_types):
        self._pyatspi = pyatspi
        self._types = event_types
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, *event_types)

    def _heard(self, event):
        try:
            source_name = event.source.name if event.source is not None else None
            source_role = event.source.getRoleName() if event.source is not None else None
        except Exception:  # noqa: BLE001 - the source may be gone already
            source_name = source_role = None
        self.events.append(
            {
                "type": event.type,
                "source_name": source_name,
                "source_role": source_role,
                "data": event.any_data if isinstance(event.any_data, (str, int)) else None,
                "detail1": event.detail1,
                "detail2": event.detail2,
                "source": Node(event.source) if event.source is not None else None,
            }
        )

    def close(self):
        self._pyatspi.Registry.deregisterEventListener(self._heard, *self._types)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
