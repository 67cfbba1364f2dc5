// What the player sees of updates, in the real windows against an HTTPS server on 127.0.0.1:
// the Help menu's check with its boxes and wizard, and the start-up question.
#include "app/update_ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWizard>

#include "app/frm_main.h"
#include "update/update_fixture.h"

namespace boxhall::app {
namespace {

using test::TTarEntry;

// Every label text and text box of a window, joined.
std::string Texts(const QWidget& window) {
  std::string all = window.windowTitle().toStdString() + "\n";
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    all += label->text().toStdString() + "\n";
  }
  for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
    all += box->toPlainText().toStdString() + "\n";
  }
  return all;
}

// Runs `act` on each modal window that opens over the main window, in turn, until `act`
// returns false.
void OnEveryDialog(QWidget& main, std::function<bool(QWidget&)> act) {
  auto* timer = new QTimer(&main);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, &main, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &main) return;
    if (!act(*modal)) timer->deleteLater();
  });
  timer->start();
}

QAbstractButton* ButtonWithText(QWidget& window, const QString& text) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->text().remove('&') == text) return button;
  }
  return nullptr;
}

// The texts of the box that the Help menu's check ends with.
std::string BoxOfCheckCommand(TfrmMain& main) {
  std::string shown;
  OnEveryDialog(main, [&](QWidget& box) {
    if (qobject_cast<QProgressDialog*>(&box) != nullptr) return true;
    shown = Texts(box);
    box.close();
    return false;
  });
  main.Updates().CheckCommand();
  return shown;
}

// The main window of version 1.0.0 with a server offering 9.0.0 signed by a test key.
struct TUpdateFixture {
  test::TMinisignKey key;
  test::TTempDir served, program, data;
  test::THttpsServer server{served.path().string()};
  test::TRelease release;
  TProgramValues values;
  TGameDatabase database;
  TfrmMain main{values, database};
  std::vector<std::string> started;

  explicit TUpdateFixture(int language) {
    test::WriteProgramFolder(program);
    release.package =
        test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 9.0.0"), 0755}});
    release.texts = {{"whatsnew-en.txt", "Twelve new rooms."},
                     {"whatsnew-ge.txt", "Zwölf neue Räume."},
                     {"eula-en.txt", "Play fair."}};
    values.ActiveLanguage = language;
    values.ProgramFolder = program.path().string();
    update::TUpdateOptions options;
    options.baseUrl = server.BaseUrl();
    update::ParsePublicKey(key.PublicText(), options.trustedKey, nullptr);
    options.extraCertificates = test::THttpsServer::TestCa();
    options.programFolder = program.path().string();
    options.logFile = data.File("WUPDATE.LOG");
    options.programVersion = "1.0.0";
    options.timeoutMs = 5000;
    main.Updates().SetOptions(options);
    main.StartNewCopy = [this](const std::string& file, std::string*) {
      started.push_back(file);
      return true;
    };
    main.show();
  }
  void Publish() { ASSERT_TRUE(release.Publish(served.path().string(), key)); }
};

TEST(UpdateUi, NothingNewerSaysUpToDateAndAFailureSaysWhy) {
  // Given the same version on the server, the command should show the up-to-date box in the
  // player's language; given no server, a box that says the check could not be completed —
  // never that the program is up to date.
  for (const int language : {langEnglish, langGerman}) {
    TUpdateFixture f(language);
    f.release.version = "1.0.0";
    f.Publish();
    std::string shown = BoxOfCheckCommand(f.main);
    EXPECT_NE(shown.find(f.values.Msg(37)), std::string::npos) << shown;

    update::TUpdateOptions unreachable;
    unreachable.baseUrl = "https://127.0.0.1:" + std::to_string(test::ClosedPort());
    unreachable.programFolder = f.program.path().string();
    update::ParsePublicKey(f.key.PublicText(), unreachable.trustedKey, nullptr);
    f.main.Updates().SetOptions(unreachable);
    shown = BoxOfCheckCommand(f.main);
    EXPECT_EQ(shown.find(f.values.Msg(37)), std::string::npos) << shown;
    EXPECT_NE(shown.find(language == langGerman ? "Die Suche nach einer neuen Version"
                                                : "could not be completed"),
              std::string::npos)
        << shown;
    // Why, in the player's words: nothing listens on that port.
    EXPECT_NE(shown.find(language == langGerman ? "Der Update-Server hat die Verbindung abgelehnt"
                                                : "The update server refused the connection"),
              std::string::npos)
        << shown;
  }
}

TEST(UpdateUi, TheWizardLeadsThroughWhatsNewLicenceAndDownloadToTheRestart) {
  // Given 9.0.0 offered to a German player, the wizard should show the German what's-new text
  // and, lacking a German licence, the English one; go on only once the licence is accepted;
  // install; and restart the program.
  TUpdateFixture f(langGerman);
  f.Publish();
  std::vector<std::string> pages;
  OnEveryDialog(f.main, [&](QWidget& dialog) {
    if (qobject_cast<QProgressDialog*>(&dialog) != nullptr) return true;
    auto* wizard = qobject_cast<QWizard*>(&dialog);
    if (wizard == nullptr) {  // a failure box instead of the wizard
      ADD_FAILURE() << Texts(dialog);
      dialog.close();
      return false;
    }
    EXPECT_EQ(wizard->windowTitle(), "New version available");
    QWizardPage* page = wizard->currentPage();
    const std::string texts = Texts(*page) + page->title().toStdString();
    if (pages.empty() || pages.back() != texts) pages.push_back(texts);
    if (auto* accept = page->findChild<QCheckBox*>("accept")) {
      EXPECT_FALSE(wizard->button(QWizard::NextButton)->isEnabled());
      accept->setChecked(true);
    }
    if (!page->isComplete()) return true;  // the download still runs
    if (wizard->currentId() == wizard->pageIds().back()) {
      wizard->accept();
      return false;
    }
    wizard->next();
    return true;
  });
  f.main.Updates().CheckCommand();
  ASSERT_GE(pages.size(), 4u);
  EXPECT_NE(pages[0].find("Zwölf neue Räume."), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("Neu in Version 9.0.0"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("Play fair."), std::string::npos) << pages[1];
  EXPECT_NE(pages[1].find("Lizenzvereinbarung"), std::string::npos) << pages[1];
  EXPECT_EQ(test::ReadFile(f.program.File("boxhall")), test::ProgramFile("program 9.0.0"));
  EXPECT_EQ(test::ReadFile(f.program.File("stowbox.dll")), "records");
  EXPECT_EQ(f.started.size(), 1u);
}

TEST(UpdateUi, TheStartupQuestionWaitsForTheWindowAndNoInstallsNothing) {
  // Given a newer version, the start-up check should ask, in the player's language, only once
  // the main window is idle; "No" installs nothing.
  for (const int language : {langPortuguese, langEnglish}) {
    TUpdateFixture f(language);
    f.Publish();
    std::string asked;
    OnEveryDialog(f.main, [&](QWidget& box) {
      asked = Texts(box);
      QAbstractButton* no = ButtonWithText(box, language == langEnglish ? "No" : "Não");
      if (no == nullptr) no = ButtonWithText(box, "No");
      EXPECT_NE(no, nullptr);
      if (no != nullptr) no->click();
      return false;
    });
    f.main.Updates().Configure("", true);
    f.main.Updates().StartupCheck();
    QDeadlineTimer deadline(10000);
    while (asked.empty() && !deadline.hasExpired()) {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(5);
    }
    EXPECT_NE(asked.find(f.values.Msg(33)), std::string::npos) << asked;
    EXPECT_NE(asked.find(f.values.Msg(34)), std::string::npos) << asked;
    EXPECT_EQ(test::ReadFile(f.program.File("boxhall")), test::ProgramFile("program 1"));
    EXPECT_TRUE(f.started.empty());
  }
}

TEST(UpdateUi, TheCommandDuringTheStartupCheckWaitsForItAndShowsItsOutcome) {
  // Given the start-up check still running, the Help menu's check should wait for it and show
  // what it found (here: nothing newer), not return without a word.
  TUpdateFixture f(langGerman);
  f.release.version = "1.0.0";
  f.Publish();
  f.main.Updates().Configure("", true);
  f.main.Updates().StartupCheck();
  ASSERT_TRUE(f.main.Updates().Updater().Busy());
  const std::string shown = BoxOfCheckCommand(f.main);
  EXPECT_NE(shown.find(f.values.Msg(37)), std::string::npos) << shown;
  EXPECT_FALSE(f.main.Updates().Updater().Busy());
}

TEST(UpdateUi, WithoutAReleaseKeyTheCommandSaysSoAndTheStartupCheckOnlyLogs) {
  // Given a copy that trusts no key, the Help menu's check should say, in the player's language,
  // that it cannot update itself; the start-up check should show nothing and leave a line in the
  // log.
  for (const int language : {langEnglish, langFrench}) {
    TUpdateFixture f(language);
    f.Publish();
    update::TUpdateOptions options;
    options.baseUrl = f.server.BaseUrl();
    options.extraCertificates = test::THttpsServer::TestCa();
    options.programFolder = f.program.path().string();
    options.logFile = f.data.File("WUPDATE.LOG");
    f.main.Updates().SetOptions(options);

    const std::string shown = BoxOfCheckCommand(f.main);
    EXPECT_NE(shown.find(language == langFrench
                             ? "Cette copie de Boxhall n'a pas de clé de publication"
                             : "This copy of Boxhall has no release key and cannot update itself."),
              std::string::npos)
        << shown;

    std::string asked;
    OnEveryDialog(f.main, [&](QWidget& box) {
      asked = Texts(box);
      box.close();
      return false;
    });
    f.main.Updates().Configure("", true);
    f.main.Updates().StartupCheck();
    while (f.main.Updates().Updater().Busy()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
    EXPECT_EQ(asked, "") << "no box at start";
    EXPECT_TRUE(f.server.UserAgents().empty());
    const std::string log = test::ReadFile(f.data.File("WUPDATE.LOG"));
    EXPECT_NE(log.find("no release key"), std::string::npos) << log;
  }
}

// Given a program folder the player can write, the game's own updater should install into an
// unpacked copy and leave an installed one to the system's package manager.
TEST(UpdateUi, AnInstalledCopyIsNeverUpdatedInPlace) {
  for (const bool installed : {false, true}) {
    test::TTempDir program;
    TProgramValues values;
    values.ProgramFolder = program.path().string();
    values.Installed = installed;
    TGameDatabase database;
    TfrmMain main{values, database};
    main.Updates().Configure("", true);
    EXPECT_EQ(main.Updates().Updater().CanInstall(), !installed) << installed;
  }
}

}  // namespace
}  // namespace boxhall::app
