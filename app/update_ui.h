// What the player sees of updates: the quiet check at start-up with its question, the Help
// menu's check with the wizard (what's new, licence, download, restart), and the boxes that say
// there is nothing newer or that the check could not be completed.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/program_values.h"
#include "update/updater.h"

class QWidget;

namespace boxhall::app {

// What the update dialogs need of the main window.
struct TUpdateHost {
  QWidget* window = nullptr;               // the parent of every dialog
  IMainWindow* messages = nullptr;         // shows the boxes
  std::function<bool()> readyForQuestion;  // whether a question may be put to the player now
  std::function<void()> restart;           // starts the installed version and closes this one
};

class TUpdateUi : public QObject {
 public:
  TUpdateUi(TUpdateHost host, TProgramValues& values);
  ~TUpdateUi() override;

  // The address and switch from the settings file (keys UpdateUrl and UpdateCheck).
  void Configure(const std::string& urlSetting, bool checkAtStart);

  // Checks in the background; a newer version is offered only once the main window is up and
  // idle (never over the start dialog, a box or the celebration). Off for a copy that cannot be
  // updated in place and when the settings switch it off; failures show nothing.
  void StartupCheck();
  // The Help menu's command: the wizard when something newer is offered, else a box that says
  // the program is up to date, or why the check could not be completed.
  void CheckCommand();

  // Replaces the options the settings give (a test server, its key and certificate).
  void SetOptions(update::TUpdateOptions options);
  // The updater, made from the options on first use.
  update::TUpdater& Updater();

 private:
  void AskWhenIdle();
  void InstallWithProgress();
  void RunWizard(const std::string& whatsNew, const std::string& licence);
  void ShowFailure(const QString& reason);
  // The player's words for a fault reaching the server, then the details.
  QString Reason(update::TNetworkFault fault, const std::string& detail) const;
  // `source` of this window's texts in its language.
  QString Text(const char* source) const;

  TUpdateHost FHost;
  TProgramValues& FValues;
  std::string FUrlSetting;
  bool FCheckAtStart = true;
  std::unique_ptr<update::TUpdateOptions> FOptions;
  std::unique_ptr<update::TUpdater> FUpdater;
  QTimer FIdleTimer;
};

}  // namespace boxhall::app
