#include "skins/frm_thumbnails.h"

#include <QGuiApplication>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "skins/thumbnails.h"

namespace boxhall {

namespace {

constexpr int kClientWidth = 809;
constexpr int kClientHeight = 465;
constexpr int kListWidth = 691;
constexpr int kButtonLeft = 709;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;

}  // namespace

TfrmThumbnails::TfrmThumbnails(TProgramValues& values, TLevelSelection& selection,
                               std::function<TMsgResult(const TMessageBox&)> showMessage,
                               QWidget* parent)
    : QDialog(parent),
      FValues(values),
      FSelection(selection),
      FShowMessage(std::move(showMessage)) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  FListView = new QListWidget(this);
  FListView->setGeometry(0, 0, kListWidth, kClientHeight);
  FListView->setViewMode(QListView::IconMode);
  FListView->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
  FListView->setMovement(QListView::Static);
  FListView->setResizeMode(QListView::Adjust);
  FListView->setWordWrap(false);
  FListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListView->setSelectionMode(QAbstractItemView::SingleSelection);
  FListView->setDragEnabled(false);
  // The icons are transparent where their mask is clear, so the floor outside a level's walls
  // shows this white.
  QPalette palette = FListView->palette();
  palette.setColor(QPalette::Base, Qt::white);
  FListView->setPalette(palette);

  LMDsbOpenLevel = new QPushButton(this);
  LMDsbOpenLevel->setGeometry(kButtonLeft, 11, kButtonWidth, kButtonHeight);
  LMDsbOpenLevel->setAutoDefault(false);
  LMDsbClose = new QPushButton(this);
  LMDsbClose->setGeometry(kButtonLeft, 51, kButtonWidth, kButtonHeight);
  LMDsbClose->setAutoDefault(false);
  connect(LMDsbOpenLevel, &QPushButton::clicked, this, [this] { LMDsbOpenLevelClick(); });
  connect(LMDsbClose, &QPushButton::clicked, this, [this] { LMDsbCloseClick(); });
  ApplyTexts();
}

QString TfrmThumbnails::Text(const char* portuguese, const char* english) const {
  return QString::fromUtf8(FValues.ActiveLanguage == langPortuguese ? portuguese : english);
}

void TfrmThumbnails::ApplyTexts() {
  setWindowTitle(Text("Visualizador de miniaturas", "Thumbnail viewer"));
  LMDsbOpenLevel->setText(Text("Abrir nível", "Open Level"));
  LMDsbClose->setText(Text("Fechar", "Close"));
}

bool TfrmThumbnails::LoadThumbnails() {
  ApplyTexts();
  FListView->clear();
  const TThumbnailList list =
      boxhall::LoadThumbnails(FSelection.Document(), FValues.ActiveLevelSet);
  for (std::size_t i = 0; i < list.thumbnails.size(); ++i) {
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(ThumbnailIcon(list.thumbnails[i]))),
                                     QString::number(i + 1));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    FListView->addItem(item);
  }
  FLastError = list.error;
  if (list.error.empty()) return true;

  TMessageBox box;
  box.title = FValues.Msg(26);
  box.text = Text("O modo ''versão reduzida'' das imagens não pode ser aberto!",
                  "''Thumbnail viewer'' can not be opened!")
                 .toStdString() +
             "\n" + FValues.Msg(1);
  if (FShowMessage) FShowMessage(box);
  return false;
}

void TfrmThumbnails::LMDsbOpenLevelClick() {
  const QList<QListWidgetItem*> selected = FListView->selectedItems();
  if (selected.isEmpty()) return;
  FValues.ActiveLevel = FListView->row(selected.front()) + 1;
  std::string err;
  if (!FSelection.LoadPuzzle(FValues.ActiveLevelSet, &err)) {
    if (OnLoadError) OnLoadError(err);
    return;
  }
  accept();
}

void TfrmThumbnails::LMDsbCloseClick() {
  reject();
}

// Every way of closing a dialog (the buttons, the close box, Esc) ends here.
void TfrmThumbnails::done(int result) {
  QDialog::done(result);
  if (OnClosed) OnClosed();
}

void TfrmThumbnails::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace boxhall
