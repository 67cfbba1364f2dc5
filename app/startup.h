// Start-up and shutdown around the windows: waiting for an earlier instance, the working folder
// and the protected data files.
#pragma once

#include <QStringList>
#include <functional>
#include <string>

#include "core/program_values.h"

namespace boxhall::app {

// The process number of a "/pid:" (or "-pid") switch, or 0 when there is none or it is not a
// whole number. The number may follow a colon, follow the name directly, or be the next
// argument.
long PidSwitch(const QStringList& arguments);

// Waits until process `pid` has ended (polling; at once when it is not running).
void WaitForProcess(long pid);

// Chooses where the data files live: the program folder when it can be written, else the user's
// data folder, which gets a copy of the shipped database on first use.
void ChooseDataFolder(TProgramValues& values);

enum class TOpenResult { Ok, DatabaseMissing, Failed };

// Creates the working folder "@" (private to its owner) and deciphers the protected files into
// it. `settingsMissing` tells whether there was no protected settings file. Failed comes with a
// message naming the file and the system's reason.
TOpenResult OpenDataFiles(const TProgramValues& values, bool& settingsMissing, std::string* err);

// Turns SIGTERM, SIGINT and SIGHUP into a call of `quit` on the event loop, so a session that
// ends or a Ctrl+C still closes the windows and stores the data files as a normal exit does.
void QuitOnTerminationSignals(std::function<void()> quit);

// Enciphers the working copies back over the protected files and removes the working folder.
// A copy that cannot be enciphered is kept, with its folder, for the next run.
bool CloseDataFiles(const TProgramValues& values, std::string* err);

}  // namespace boxhall::app
