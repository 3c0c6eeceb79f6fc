#!/usr/bin/python3
"""Starts Quorvane under LANG=de_DE.UTF-8, LANG=ru_RU.UTF-8 and LANG=C.UTF-8 (the C library
need not have the first two: Qt reads the names) and checks, as a screen reader sees them, the
names of the window's buttons and options, the message of a start with an empty list and the
samples question: our words from the catalogue and Qt's own Yes and No in that language, or the
English exactly.

Usage: translated_dialogs.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
NO_FILES = "No files added."
QUESTION = ("Would you like this software to open the folder where these sample files are "
            "stored (so that you can view them before working with them)?")
# What a screen reader calls the window's buttons and options, in English; "..." says what it
# does in its description.
CONTROLS = {
    "push button": ["Add FLV File(s)", "Add All FLV File(s) In Folder", "Start Converting",
                    "Clear List", "Load Sample/Example Files", "..."],
    "radio button": ["Convert To MPEG", "Convert To AVI", "Save results to this folder:",
                     "Save results in folder of original file"],
}
CHOOSER = "Choose the output folder"
# Qt's own buttons, from qt6-translations-l10n.
QT_YES_NO = {"de": ("Ja", "Nein"), "ru": ("Да", "Нет"), None: ("Yes", "No")}


def catalogue(language):
    """source text -> translation of translations/quorvane_<language>.ts; empty for English."""
    if language is None:
        return {}
    root = ET.parse(os.path.join(SOURCE, "translations", "quorvane_%s.ts" % language)).getroot()
    return {m.findtext("source"): m.findtext("translation") for m in root.iter("message")}


def outer(program):
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 240)


def one_language(pyatspi, program, lang, language, check):
    words = catalogue(language)

    def said(text):
        return words.get(text, text)

    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        os.environ.pop(name, None)
    os.environ["LANG"] = lang
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "out")
        os.makedirs(out)
        session = rp.Session(pyatspi, program, os.path.join(work, "home"), out, [])
        try:
            def dialog():
                for i in range(session.app.childCount):
                    w = session.app.getChildAtIndex(i)
                    if w is not None and w != session.window:
                        return w
                return None

            def texts(node, role):
                return [n.name.replace("&", "") for n in rp.walk(node, into_lists=False)
                        if n.getRoleName() == role and n.name]

            def press(caption):
                buttons = [n for n in rp.walk(session.window, into_lists=False)
                           if n.getRoleName() == "push button" and n.name == said(caption)]
                check(len(buttons) == 1, "%s: one button %r" % (lang, said(caption)))
                rp.act(buttons[0], "press")
                return rp.wait_for("a dialog", dialog, 30)

            # The window's buttons and options by the names a screen reader speaks: every one
            # in the catalogue's words, or exactly the English.
            for role, english in CONTROLS.items():
                wanted = sorted(said(text) for text in english)
                check(sorted(texts(session.window, role)) == wanted,
                      "%s: the %ss are %s, not %s" % (lang, role, sorted(texts(session.window,
                                                                               role)), wanted))
                if language:
                    check(all(said(text) != text for text in english if text != "..."),
                          "%s: a %s has no translation" % (lang, role))

            def answer(box, button):
                found = [n for n in rp.walk(box) if n.getRoleName() == "push button"
                         and n.name.replace("&", "") == button]
                check(found, "%s: no %r button, only %s" % (lang, button,
                                                             texts(box, "push button")))
                if found:
                    rp.act(found[0], "press", "click")
                rp.wait_for("the dialog to close", lambda: dialog() is None, 10)
            chooser = [n for n in rp.walk(session.window, into_lists=False)
                       if n.getRoleName() == "push button" and n.name == said("...")]
            check(len(chooser) == 1 and chooser[0].description == said(CHOOSER),
                  "%s: the description of \"...\" is not %r" % (lang, said(CHOOSER)))

            box = press("Start Converting")
            check(said(NO_FILES) in texts(box, "label"),
                  "%s: %r not in %s" % (lang, said(NO_FILES), texts(box, "label")))
            if language:
                check(said(NO_FILES) != NO_FILES, "%s: no translation of %r" % (lang, NO_FILES))
            answer(box, texts(box, "push button")[0])

            box = press("Load Sample/Example Files")
            check(said(QUESTION) in texts(box, "label"),
                  "%s: the samples question %s" % (lang, texts(box, "label")))
            yes, no = QT_YES_NO[language]
            buttons = texts(box, "push button")
            check(sorted(buttons) == sorted([yes, no]),
                  "%s: the question's buttons %s, not %s" % (lang, buttons, [yes, no]))
            answer(box, no)
        finally:
            session.end()


def inner(program):
    import pyatspi

    launcher = rp.start_bus_launcher()
    failures = []

    check = rp.checker(failures)
    try:
        for lang, language in (("de_DE.UTF-8", "de"), ("ru_RU.UTF-8", "ru"), ("C.UTF-8", None)):
            try:
                one_language(pyatspi, program, lang, language, check)
            except AssertionError as error:
                failures.append("%s: %s" % (lang, error))
    finally:
        rp.end_group(launcher)
    return rp.report(failures, "the dialogs in German and Russian, and English under C.UTF-8")


if __name__ == "__main__":
    rp.main(outer, inner)
