/*
 * TUpdateUi runs the player's side of updating, with every text passed through Text in the active
 * language. StartupCheck asks the updater in the background, and only a Newer answer starts the
 * idle timer. The timer then polls AskWhenIdle every half second until the host is ready; if the
 * player says yes there, InstallWithProgress installs and restarts. CheckCommand waits modally for
 * a check, then shows a box, or fetches the what's-new and licence texts and hands them to
 * RunWizard, whose download page starts the install when shown. The updater is built lazily, and
 * Configure or SetOptions drop it so that it is rebuilt.
 */
#include "app/update_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>
#include <algorithm>

#include "app/message_dialog.h"
#include "core/text.h"
#include "i18n/translator.h"
#include "platform/qt_text.h"

namespace boxhall::app {

namespace {

// QT_TRANSLATE_NOOP only marks these for extraction under the "TUpdateUi" context and yields the
// source unchanged; they are translated where shown, through Text or the page's FText.
constexpr const char* kCheckFailed =
    QT_TRANSLATE_NOOP("TUpdateUi", "The check for a new version could not be completed:");
constexpr const char* kInstallFailed = QT_TRANSLATE_NOOP(
    "TUpdateUi", "The new version was not installed; the program stays as it was:");
constexpr const char* kSystemCopy = QT_TRANSLATE_NOOP(
    "TUpdateUi",
    "This copy of Boxhall was installed by the system: update it with the system's package "
    "manager.");
constexpr const char* kNoReleaseKey = QT_TRANSLATE_NOOP(
    "TUpdateUi", "This copy of Boxhall has no release key and cannot update itself.");
constexpr const char* kChecking = QT_TRANSLATE_NOOP("TUpdateUi", "Looking for a new version...");
constexpr const char* kDownloading =
    QT_TRANSLATE_NOOP("TUpdateUi", "Downloading and installing version %1...");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("TUpdateUi", "Cancel");
constexpr const char* kWhatsNewTitle = QT_TRANSLATE_NOOP("TUpdateUi", "What's new in version %1");
constexpr const char* kLicenceTitle = QT_TRANSLATE_NOOP("TUpdateUi", "Licence agreement");
constexpr const char* kAccept = QT_TRANSLATE_NOOP("TUpdateUi", "I accept the licence agreement");
constexpr const char* kDownloadTitle = QT_TRANSLATE_NOOP("TUpdateUi", "Download and installation");
constexpr const char* kInstalled = QT_TRANSLATE_NOOP(
    "TUpdateUi",
    "Version %1 is installed. Boxhall will close and start the new version; your records and "
    "points are kept.");
constexpr const char* kRestartTitle = QT_TRANSLATE_NOOP("TUpdateUi", "Restart");

// Why the server could not be reached, in the player's words, before the details (which name the
// address and may come in the system's words).
QString FailureReason(const std::function<QString(const char*)>& text, update::TNetworkFault fault,
                      const std::string& detail) {
  // None and Other leave reason null, so only the detail is shown. TimedOut, for example, gives
  // the translated "did not answer in time" line, a newline, then the detail.
  const char* reason = nullptr;
  switch (fault) {
    case update::TNetworkFault::HostNotFound:
      reason = QT_TRANSLATE_NOOP(
          "TUpdateUi", "The update server was not found: check the connection to the internet.");
      break;
    case update::TNetworkFault::Refused:
      reason = QT_TRANSLATE_NOOP("TUpdateUi",
                                 "The update server refused the connection: try again later.");
      break;
    case update::TNetworkFault::TimedOut:
      reason = QT_TRANSLATE_NOOP("TUpdateUi",
                                 "The update server did not answer in time: try again later.");
      break;
    case update::TNetworkFault::Secure:
      reason = QT_TRANSLATE_NOOP("TUpdateUi",
                                 "No secure connection to the update server could be made.");
      break;
    case update::TNetworkFault::None:
    case update::TNetworkFault::Other:
      break;
  }
  return reason == nullptr ? Q(detail) : text(reason) + "\n" + Q(detail);
}

// The caption of the wizard, the same in every language.
constexpr const char* kWizardCaption = "New version available";

// The keeper from the start picture, 220 pixels high, beside every page of the wizard.
QPixmap WizardPicture() {
  // A missing picture gives an empty pixmap, and the side label stays blank. Otherwise a band is
  // cut starting a tenth of the width in, four tenths wide and full height; a 1000-pixel-wide
  // picture gives x 100 and width 400, scaled to 220 pixels high.
  const QPixmap start(":/pictures/start.png");
  if (start.isNull()) return {};
  return start.copy(QRect(start.width() / 10, 0, start.width() * 4 / 10, start.height()))
      .scaledToHeight(220, Qt::SmoothTransformation);
}

// RunWizard gives the whole wizard a bold font, which this view would inherit, so boldness is
// turned off here for the long texts.
QPlainTextEdit* ReadOnlyText(const std::string& text, QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setReadOnly(true);
  view->setPlainText(Q(text));
  QFont font = view->font();
  font.setBold(false);
  view->setFont(font);
  return view;
}

// The licence: the wizard goes on only once it is accepted.
class TLicencePage : public QWizardPage {
 public:
  TLicencePage(const std::string& licence, const QString& title, const QString& accept) {
    setTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ReadOnlyText(licence, this));
    auto* box = new QCheckBox(accept, this);
    box->setObjectName("accept");
    layout->addWidget(box);
    // The trailing asterisk makes the field mandatory, so QWizard keeps Next disabled until the
    // box is ticked.
    registerField("accept*", box);
  }
};

// The download page: starts the install when shown and lets the wizard go on only once it is
// done.
class TDownloadPage : public QWizardPage {
 public:
  TDownloadPage(update::TUpdater& updater, std::function<QString(const char*)> text)
      : FUpdater(updater), FText(std::move(text)) {
    setTitle(FText(kDownloadTitle));
    // Once installed there is no way back: the restart page follows without Back.
    setCommitPage(true);
    auto* layout = new QVBoxLayout(this);
    FStatus = new QLabel(this);
    FStatus->setTextFormat(Qt::PlainText);
    FStatus->setWordWrap(true);
    FBar = new QProgressBar(this);
    layout->addWidget(FStatus);
    layout->addWidget(FBar);
    layout->addStretch(1);
  }
  // Qt calls this each time the page is entered. The range 0..0 shows a busy bar until the total
  // size is known, and FDone is reset so a new visit is not complete. Progress is scaled to
  // 0..1000 in 64-bit arithmetic: 3 MB received of 12 MB gives 250.
  void initializePage() override {
    const std::string version = FUpdater.LastCheck().version;
    FStatus->setText(FText(kDownloading).arg(Q(version)));
    FBar->setRange(0, 0);
    FDone = false;
    FUpdater.Install(
        [this](qint64 received, qint64 total) {
          if (total > 0) {
            FBar->setRange(0, 1000);
            FBar->setValue(static_cast<int>(received * 1000 / total));
          }
        },
        [this, version](const update::TInstallResult& result) {
          // On Installed, Cancel is disabled and completeChanged makes the wizard ask isComplete
          // again, which enables the commit button. On Failed the reason is shown and the page
          // stays incomplete; any other status leaves the label as it was.
          FBar->setRange(0, 1000);
          if (result.status == update::TInstallStatus::Installed) {
            FBar->setValue(1000);
            FStatus->setText(FText(kInstalled).arg(Q(version)));
            FDone = true;
            if (wizard() != nullptr) wizard()->button(QWizard::CancelButton)->setEnabled(false);
            emit completeChanged();
          } else if (result.status == update::TInstallStatus::Failed) {
            FBar->setValue(0);
            FStatus->setText(FText(kInstallFailed) + "\n" +
                             FailureReason(FText, result.fault, result.error));
          }
        });
  }
  // Qt calls this when Back leaves the page, so the running install is cancelled before the player
  // can return and start another.
  void cleanupPage() override { FUpdater.Cancel(); }
  bool isComplete() const override { return FDone; }
  bool Done() const { return FDone; }

 private:
  update::TUpdater& FUpdater;
  std::function<QString(const char*)> FText;
  QLabel* FStatus = nullptr;
  QProgressBar* FBar = nullptr;
  bool FDone = false;
};

}  // namespace

// Parenting to host.window ties this object's lifetime to the main window. The idle timer only
// polls; it is started by StartupCheck.
TUpdateUi::TUpdateUi(TUpdateHost host, TProgramValues& values)
    : QObject(host.window), FHost(std::move(host)), FValues(values) {
  FIdleTimer.setInterval(500);
  connect(&FIdleTimer, &QTimer::timeout, this, [this] { AskWhenIdle(); });
}

TUpdateUi::~TUpdateUi() = default;

// Without test options the updater is dropped so the next Updater() builds it from the new
// address; options from SetOptions take precedence and survive this.
void TUpdateUi::Configure(const std::string& urlSetting, bool checkAtStart) {
  FUrlSetting = urlSetting;
  FCheckAtStart = checkAtStart;
  if (!FOptions) FUpdater.reset();
}

void TUpdateUi::SetOptions(update::TUpdateOptions options) {
  FOptions = std::make_unique<update::TUpdateOptions>(std::move(options));
  FUpdater.reset();
}

// Options from SetOptions win over the settings; otherwise the base address comes from the
// UpdateUrl setting and the log goes into the data folder.
update::TUpdater& TUpdateUi::Updater() {
  if (!FUpdater) {
    update::TUpdateOptions options;
    if (FOptions) {
      options = *FOptions;
    } else {
      options.baseUrl = update::UpdateBaseUrl(FUrlSetting);
      options.programFolder = FValues.UpdateFolder();
      options.logFile = FValues.DataFiles() + "/" + update::kUpdateLogName;
    }
    FUpdater = std::make_unique<update::TUpdater>(std::move(options));
  }
  return *FUpdater;
}

QString TUpdateUi::Text(const char* source) const {
  return i18n::Tr(FValues.ActiveLanguage, "TUpdateUi", source);
}

// Updater() may build the updater here. A running job makes this return at once, and a Failed or
// NothingNewer answer shows nothing.
void TUpdateUi::StartupCheck() {
  // Without a release key the check only logs that this copy cannot update itself.
  if (!FCheckAtStart || !Updater().CanInstall() || Updater().Busy()) return;
  Updater().Check([this](const update::TCheckResult& result) {
    if (result.status == update::TCheckStatus::Newer) FIdleTimer.start();
  });
}

// The timer keeps firing until the host is ready. It is stopped before the box opens so that it
// cannot ask again while the box waits.
void TUpdateUi::AskWhenIdle() {
  if (!FHost.readyForQuestion()) return;
  FIdleTimer.stop();
  TMessageBox box;
  box.title = FValues.Msg(21);
  box.text = FValues.Msg(33) + "\n\n" + FValues.Msg(34);
  box.buttons = TMsgButtons::YesNo;
  box.sound = TSound::DingDong;
  if (FHost.messages->ShowMessage(box) == TMsgResult::Yes) InstallWithProgress();
}

// The dialog shows at once with a busy bar, replaced by 0..1000 once a total is known.
void TUpdateUi::InstallWithProgress() {
  const std::string version = Updater().LastCheck().version;
  QProgressDialog progress(Text(kDownloading).arg(Q(version)), Text(kCancel), 0, 0, FHost.window);
  progress.setWindowTitle(Q(FValues.Msg(21)));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  update::TInstallResult outcome;
  bool finished = false;
  // Closing the dialog from the finish callback also emits canceled; the flag stops that from
  // cancelling an install that has already ended.
  connect(&progress, &QProgressDialog::canceled, this, [this, &finished] {
    if (!finished) Updater().Cancel();
  });
  Updater().Install(
      [&progress](qint64 received, qint64 total) {
        if (total <= 0) return;
        progress.setRange(0, 1000);
        progress.setValue(static_cast<int>(received * 1000 / total));
      },
      [&](const update::TInstallResult& result) {
        outcome = result;
        finished = true;
        progress.reset();
        progress.close();
      });
  // exec can return on Cancel before the updater reports. The loop waits for the finish callback,
  // because the callbacks hold references to these locals and must not run after return.
  progress.exec();
  while (!finished) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Only Installed restarts and only Failed shows an error; any other outcome ends quietly.
  if (outcome.status == update::TInstallStatus::Installed) {
    FHost.restart();
  } else if (outcome.status == update::TInstallStatus::Failed) {
    ShowFailure(Text(kInstallFailed) + "\n" + Reason(outcome.fault, outcome.error));
  }
}

// With a minimum duration of 500 ms, a quick answer never flashes the dialog. No exec is used
// here; the loop below drives events until the callback sets finished.
void TUpdateUi::CheckCommand() {
  // A check already running (the start-up one) is waited for like a new one, and its outcome
  // shown.
  QProgressDialog waiting(Text(kChecking), Text(kCancel), 0, 0, FHost.window);
  waiting.setWindowTitle(Q(FValues.Msg(21)));
  waiting.setWindowModality(Qt::WindowModal);
  waiting.setMinimumDuration(500);
  update::TCheckResult outcome;
  bool finished = false;
  bool cancelled = false;
  // Closing the dialog also reports "canceled": only a cancel before the answer counts.
  connect(&waiting, &QProgressDialog::canceled, this, [this, &cancelled, &finished] {
    if (finished) return;
    cancelled = true;
    Updater().Cancel();
  });
  Updater().Check([&](const update::TCheckResult& result) {
    outcome = result;
    finished = true;
    waiting.reset();
  });
  while (!finished) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  waiting.close();
  // The player has the answer now: the start-up check asks no question of its own.
  FIdleTimer.stop();
  if (cancelled) return;

  // A missing release key is reported before the status is looked at.
  if (outcome.noReleaseKey) {
    ShowFailure(Text(kCheckFailed) + "\n" + Text(kNoReleaseKey));
    return;
  }
  if (outcome.status == update::TCheckStatus::Failed) {
    ShowFailure(Text(kCheckFailed) + "\n" + Reason(outcome.fault, outcome.error));
    return;
  }
  // A Newer answer falls through to the wizard.
  if (outcome.status == update::TCheckStatus::NothingNewer) {
    TMessageBox box;
    box.title = FValues.Msg(21);
    box.text = FValues.Msg(36) + "\n\n" + FValues.Msg(37);
    box.sound = TSound::Okay;
    FHost.messages->ShowMessage(box);
    return;
  }
  // The texts the wizard shows are fetched and verified before it opens.
  const std::string code = update::kLanguageCodes[std::clamp(FValues.ActiveLanguage, 1, 6) - 1];
  update::TTextResult texts[2];
  const update::TTextKind kinds[2] = {update::TTextKind::WhatsNew, update::TTextKind::Licence};
  for (int i = 0; i < 2; ++i) {
    texts[i] = Updater().FetchTextNow(kinds[i], code);
    if (!texts[i].ok) {
      ShowFailure(Text(kCheckFailed) + "\n" + Reason(texts[i].fault, texts[i].error));
      return;
    }
  }
  RunWizard(texts[0].text, texts[1].text);
}

// A copy that cannot install itself gets only the system-copy message.
void TUpdateUi::RunWizard(const std::string& whatsNew, const std::string& licence) {
  if (!Updater().CanInstall()) {
    ShowFailure(Text(kSystemCopy));
    return;
  }
  const std::string version = Updater().LastCheck().version;
  QWizard wizard(FHost.window);
  wizard.setWindowTitle(kWizardCaption);
  // 13 pixels high, given in points: the wizard's page titles are sized from the point size.
  QFont font("Arial");
  // This converts 13 pixels to points at the window's dpi; at 96 dpi that is 13 × 72 / 96 = 9.75
  // pt. max(1, …) keeps a zero dpi from dividing by zero.
  font.setPointSizeF(13.0 * 72.0 / std::max(1, FHost.window->logicalDpiY()));
  font.setBold(true);
  wizard.setFont(font);
  wizard.setWizardStyle(QWizard::ClassicStyle);
  auto* picture = new QLabel(&wizard);
  picture->setPixmap(WizardPicture());
  picture->setFixedHeight(220);
  picture->setAlignment(Qt::AlignTop);
  wizard.setSideWidget(picture);
  wizard.setButtonText(QWizard::CancelButton, Text(kCancel));
  // The commit button on the download page is labelled like Next.
  wizard.setButtonText(QWizard::CommitButton, wizard.buttonText(QWizard::NextButton));

  // An empty text leaves its page out, so the wizard can open straight on the download page.
  if (!whatsNew.empty()) {
    auto* page = new QWizardPage;
    page->setTitle(Text(kWhatsNewTitle).arg(Q(version)));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ReadOnlyText(whatsNew, page));
    wizard.addPage(page);
  }
  if (!licence.empty())
    wizard.addPage(new TLicencePage(licence, Text(kLicenceTitle), Text(kAccept)));
  // The page holds a reference to the updater, which this object keeps for as long as it exists.
  auto* download =
      new TDownloadPage(Updater(), [this](const char* source) { return Text(source); });
  wizard.addPage(download);
  auto* restart = new QWizardPage;
  restart->setTitle(Text(kRestartTitle));
  auto* restartText = new QLabel(Text(kInstalled).arg(Q(version)), restart);
  restartText->setTextFormat(Qt::PlainText);
  restartText->setWordWrap(true);
  (new QVBoxLayout(restart))->addWidget(restartText);
  wizard.addPage(restart);

  wizard.exec();
  // Closing the wizard during a download leaves the install running; Cancel stops it before the
  // restart decision is made.
  Updater().Cancel();
  // Once installed, the files on disk are the new version's: the new version starts at once,
  // whichever way the wizard was left. A cancelled or failed install left the program as it was.
  if (download->Done()) FHost.restart();
}

QString TUpdateUi::Reason(update::TNetworkFault fault, const std::string& detail) const {
  return FailureReason([this](const char* source) { return Text(source); }, fault, detail);
}

// The translated reason is handed to the main window's error box as a std::string.
void TUpdateUi::ShowFailure(const QString& reason) {
  FHost.messages->ShowError(reason.toStdString());
}

}  // namespace boxhall::app
