/*
 * Holds the English source texts of the main window's numbered messages, each marked for the
 * translation tools so the catalogues can be keyed by it, and hands one out by number. Translating
 * the text is left to the TTranslate that the window layer provides.
 */
#include "core/messages.h"

#include <array>

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall {

namespace {

// The position in this array is the message number used everywhere: entry 0 is message 0. Its size
// is kMainMessageCount, so an extra entry would not compile and a missing one would leave a null
// pointer at the end; inserting a text in the middle renumbers every message after it.
constexpr std::array<const char*, kMainMessageCount> kMainMessages = {
    QT_TRANSLATE_NOOP("MainMessages", "An error occurred while restarting!"),
    QT_TRANSLATE_NOOP("MainMessages", "Please, send an e-mail to support@boxhall.example."),
    QT_TRANSLATE_NOOP("MainMessages", "TIMER"),
    QT_TRANSLATE_NOOP("MainMessages", "Level"),
    QT_TRANSLATE_NOOP("MainMessages", "from"),
    QT_TRANSLATE_NOOP("MainMessages", "Active skin:"),
    QT_TRANSLATE_NOOP("MainMessages", "Moves(record):"),
    QT_TRANSLATE_NOOP("MainMessages", "Pushes(record):"),
    QT_TRANSLATE_NOOP("MainMessages", "Timer(record):"),
    QT_TRANSLATE_NOOP("MainMessages", "The level %s in %s"),
    QT_TRANSLATE_NOOP("MainMessages", "could not be loaded!"),
    QT_TRANSLATE_NOOP("MainMessages", "KEEPER -->"),
    QT_TRANSLATE_NOOP("MainMessages", "BOXES -->"),
    QT_TRANSLATE_NOOP("MainMessages", "POINTS -->"),
    QT_TRANSLATE_NOOP("MainMessages", "There was an error loading the level!"),
    QT_TRANSLATE_NOOP("MainMessages", "Keeper: %s movements"),
    QT_TRANSLATE_NOOP("MainMessages", "Boxes: %s movements"),
    QT_TRANSLATE_NOOP("MainMessages", "Timer: %s"),
    QT_TRANSLATE_NOOP("MainMessages", "You have reached the end of this set."),
    QT_TRANSLATE_NOOP("MainMessages", "Your score is %s POINTS!"),
    QT_TRANSLATE_NOOP("MainMessages", "Do you want to start from level 1?"),
    QT_TRANSLATE_NOOP("MainMessages", "Information"),
    QT_TRANSLATE_NOOP("MainMessages", "You still have no points."),
    QT_TRANSLATE_NOOP("MainMessages", "You have completed level %s."),
    QT_TRANSLATE_NOOP("MainMessages", "Get ready for the level %s."),
    QT_TRANSLATE_NOOP("MainMessages", "Do you want to close the Boxhall?"),
    QT_TRANSLATE_NOOP("MainMessages", "Attention"),
    QT_TRANSLATE_NOOP("MainMessages", "Top score..."),
    QT_TRANSLATE_NOOP("MainMessages", "Enter your name:"),
    QT_TRANSLATE_NOOP("MainMessages", "Missing help file."),
    QT_TRANSLATE_NOOP("MainMessages", "Version"),
    QT_TRANSLATE_NOOP("MainMessages", "Yes"),
    QT_TRANSLATE_NOOP("MainMessages", "No"),
    QT_TRANSLATE_NOOP("MainMessages", "A new version is available."),
    QT_TRANSLATE_NOOP("MainMessages", "Update now?"),
    QT_TRANSLATE_NOOP("MainMessages", "Program Update"),
    QT_TRANSLATE_NOOP("MainMessages", "There is no new version."),
    QT_TRANSLATE_NOOP("MainMessages", "The program is up to date!"),
};

}  // namespace

const char* MainMessageSource(int n) {
  // Numbers outside 0..kMainMessageCount-1 give an empty text instead of reading past the array;
  // with 38 messages, n = 3 gives "Level" and n = 38 gives the empty text.
  return n >= 0 && n < kMainMessageCount ? kMainMessages[n] : "";
}

}  // namespace boxhall
