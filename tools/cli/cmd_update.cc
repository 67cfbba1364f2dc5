/*
 * Command-line front end to the updater, with four actions: check, install, confirm and rollback.
 * UpdateOptions reads the option pairs into update options, loading a trusted key and extra CA
 * certificates from files. RunUpdate validates the action and the program folder and handles
 * confirm and rollback directly. For check and install it reads the folder's version, makes sure a
 * Qt application object exists, asks the updater for a check and, for install only, runs the
 * install.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>

#include "cli/commands.h"
#include "core/version.h"
#include "update/package.h"
#include "update/updater.h"

namespace boxhall::cli {

namespace {

const char* const kUpdateUsage =
    "usage: boxhall-cli update check|install|confirm|rollback [--url BASE] [--trust-key FILE] "
    "[--ca-file FILE] [--program-folder DIR] [--log FILE]";

// The network layer needs an application object; the game has one, the command line makes one.
void EnsureApplication() {
  // An existing application object is reused; otherwise one is built once. argc and argv are
  // static because QCoreApplication needs them to stay valid for its whole life.
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "boxhall-cli";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

// Reads the update options; false with the reason (usage errors).
bool UpdateOptions(const TArgs& args, update::TUpdateOptions& options, std::string* err) {
  std::map<std::string, std::string> values;
  // Starts at 1 to skip the action in args[0] and steps by two over name and value pairs; a
  // repeated name keeps its last value.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (name != "--url" && name != "--trust-key" && name != "--ca-file" &&
        name != "--program-folder" && name != "--log") {
      *err = "unknown option \"" + name + "\"";
      return false;
    }
    if (i + 1 >= args.size()) {
      *err = name + " needs a value";
      return false;
    }
    values[name] = args[i + 1];
  }
  // An absent or empty --url falls back to UpdateBaseUrl("").
  options.baseUrl = values["--url"].empty() ? update::UpdateBaseUrl("") : values["--url"];
  options.programFolder = values["--program-folder"];
  options.logFile = values["--log"];
  if (!values["--trust-key"].empty()) {
    std::ifstream in(values["--trust-key"], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The stream state tells the cases apart: an unreadable file reports "cannot be read", and a
    // readable one reports the parser's message, each prefixed with the file name.
    if (!in || !update::ParsePublicKey(text, options.trustedKey, err)) {
      *err = values["--trust-key"] + ": " + (in ? *err : "cannot be read");
      return false;
    }
  }
  if (!values["--ca-file"].empty()) {
    options.extraCertificates =
        QSslCertificate::fromPath(QString::fromStdString(values["--ca-file"]));
    if (options.extraCertificates.isEmpty()) {
      *err = values["--ca-file"] + ": no PEM certificate in it";
      return false;
    }
  }
  return true;
}

}  // namespace

int RunVersion(const TArgs&) {
  std::cout << "boxhall " << kProgramVersion << '\n';
  return 0;
}

int RunUpdate(const TArgs& args) {
  if (args.empty()) return Error(kUpdateUsage, 2);
  const std::string& action = args[0];
  update::TUpdateOptions options;
  std::string err;
  // Options are parsed before the action is checked, so an unknown option is reported before an
  // unknown action.
  if (!UpdateOptions(args, options, &err)) return Error(err, 2);
  if (action != "check" && action != "install" && action != "confirm" && action != "rollback") {
    return Error(kUpdateUsage, 2);
  }
  // Every action except check needs --program-folder.
  const bool needsFolder = action != "check";
  if (needsFolder && options.programFolder.empty()) {
    return Error(action + " needs --program-folder DIR", 2);
  }
  if (action == "confirm") {
    return update::ConfirmInstall(options.programFolder, &err) ? 0 : Error(err, 1);
  }
  if (action == "rollback") {
    return update::RollBackInstall(options.programFolder, &err) ? 0 : Error(err, 1);
  }
  // When a folder is given, its version file supplies programVersion; an empty result means the
  // file is missing.
  if (!options.programFolder.empty()) {
    // Offers are compared with the folder's version, never with this program's.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.programFolder, ec)) {
      return Error(options.programFolder + ": there is no such folder", 1);
    }
    options.programVersion = update::FolderVersion(options.programFolder);
    if (options.programVersion.empty()) {
      return Error(options.programFolder + ": not a Boxhall program folder (it has no " +
                       update::kVersionFileName + " file)",
                   1);
    }
  }
  // The application object is created only after every check that needs no network has passed.
  EnsureApplication();
  update::TUpdater updater(options);
  const update::TCheckResult check = updater.CheckNow();
  if (check.status == update::TCheckStatus::Failed) return Error(check.error, 1);
  // When nothing newer exists, check and install both print "current" and return 0.
  if (check.status == update::TCheckStatus::NothingNewer) {
    std::cout << "current: " << check.version << '\n';
    return 0;
  }
  if (action == "check") {
    std::cout << "newer: " << check.version << '\n';
    return 0;
  }
  const update::TInstallResult installed = updater.InstallNow();
  if (installed.status != update::TInstallStatus::Installed) return Error(installed.error, 1);
  std::cout << "installed: " << installed.version << '\n';
  return 0;
}

}  // namespace boxhall::cli
