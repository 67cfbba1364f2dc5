#include "skins/frm_thumbnails.h"

#include <malloc.h>

#include <QAbstractListModel>
#include <QCache>
#include <QGuiApplication>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/translator.h"
#include "skins/thumbnails.h"

namespace boxhall {

namespace {

// How many drawn pictures are kept: a few screens' worth, so scrolling back is quick.
constexpr int kCachedPictures = 512;

// The window's size where the screen has room for it; the list takes what the buttons leave.
constexpr int kClientWidth = 809;
constexpr int kClientHeight = 465;
constexpr int kButtonMargin = 18;  // left and right of the buttons' column
constexpr int kButtonWidth = 80;   // the least: a longer caption widens both buttons
constexpr int kButtonHeight = 24;

// Hands the heap's free pages back to the system, so that a closed window that drew thousands
// of pictures does not keep their memory for the rest of the run.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

// The levels of the collection as list rows: the number as the text, the picture as the
// decoration, drawn when the view first asks for it.
class TThumbnailModel : public QAbstractListModel {
 public:
  explicit TThumbnailModel(QObject* parent) : QAbstractListModel(parent) {}

  const TThumbnailIndex& Index() const { return FIndex; }

  void Reset(TThumbnailIndex index) {
    beginResetModel();
    FIndex = std::move(index);
    FPictures.clear();
    endResetModel();
  }

  // Forgets the pictures drawn so far; they are drawn again when next shown.
  void DropPictures() { FPictures.clear(); }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(FIndex.Count());
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    if (role == Qt::DisplayRole) return QString::number(index.row() + 1);
    if (role != Qt::DecorationRole) return {};
    if (const QPixmap* cached = FPictures.object(index.row())) return *cached;
    const QImage icon = ThumbnailIcon(FIndex.Draw(static_cast<std::size_t>(index.row())));
    // A picture that could not be allocated is shown as an empty square, and tried again
    // when it next comes into view.
    if (icon.isNull()) return Placeholder();
    auto* picture = new QPixmap(QPixmap::fromImage(DrawnPart(icon)));
    const QPixmap shown = *picture;
    FPictures.insert(index.row(), picture);
    return shown;
  }

 private:
  // The part of a picture that shows the level (it starts in the top-left corner): shown alone,
  // the view centres it over the level's number instead of leaving the number under blank space.
  static QImage DrawnPart(const QImage& icon) {
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < icon.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
      for (int x = 0; x < icon.width(); ++x) {
        if (qAlpha(line[x]) == 0) continue;
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    return right == 0 ? icon : icon.copy(0, 0, right, bottom);
  }

  QPixmap Placeholder() const {
    QPixmap empty(kThumbnailSize, kThumbnailSize);
    empty.fill(Qt::transparent);  // does nothing when the pixmap is null
    return empty;
  }

  TThumbnailIndex FIndex;
  mutable QCache<int, QPixmap> FPictures{kCachedPictures};
};

TfrmThumbnails::TfrmThumbnails(TProgramValues& values, TLevelSelection& selection,
                               std::function<TMsgResult(const TMessageBox&)> showMessage,
                               QWidget* parent)
    : QDialog(parent),
      FValues(values),
      FSelection(selection),
      FShowMessage(std::move(showMessage)) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);

  FModel = new TThumbnailModel(this);
  FListView = new QListView(this);
  FListView->setModel(FModel);
  FListView->setViewMode(QListView::IconMode);
  // Every item has the size of the first, so the view lays out a collection of any size
  // without asking for each picture.
  FListView->setUniformItemSizes(true);
  FListView->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
  FListView->setMovement(QListView::Static);
  FListView->setResizeMode(QListView::Adjust);
  FListView->setWordWrap(false);
  // A fixed cell for every level, its number under its own picture.
  FListView->setGridSize(
      QSize(kThumbnailSize + 16, kThumbnailSize + 12 + FListView->fontMetrics().height()));
  FListView->setSpacing(0);
  FListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListView->setSelectionMode(QAbstractItemView::SingleSelection);
  FListView->setDragEnabled(false);
  // The icons are transparent where their mask is clear, so the floor outside a level's walls
  // shows this white.
  QPalette palette = FListView->palette();
  palette.setColor(QPalette::Base, Qt::white);
  FListView->setPalette(palette);

  LMDsbOpenLevel = new QPushButton(this);
  LMDsbOpenLevel->setAutoDefault(false);
  LMDsbClose = new QPushButton(this);
  LMDsbClose->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(kButtonMargin, 11, kButtonMargin, 0);
  buttons->setSpacing(16);
  buttons->addWidget(LMDsbOpenLevel);
  buttons->addWidget(LMDsbClose);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FListView, 1);
  layout->addLayout(buttons);
  connect(LMDsbOpenLevel, &QPushButton::clicked, this, [this] { LMDsbOpenLevelClick(); });
  connect(LMDsbClose, &QPushButton::clicked, this, [this] { LMDsbCloseClick(); });
  // A double click on a picture opens its level, as "Open Level" does.
  connect(FListView, &QListView::doubleClicked, this, [this] { LMDsbOpenLevelClick(); });
  ApplyTexts();
}

QString TfrmThumbnails::Text(const char* source) const {
  return i18n::Tr(FValues.ActiveLanguage, "TfrmThumbnails", source);
}

void TfrmThumbnails::ApplyTexts() {
  setWindowTitle(Text(QT_TRANSLATE_NOOP("TfrmThumbnails", "Thumbnail viewer")));
  LMDsbOpenLevel->setText(Text(QT_TRANSLATE_NOOP("TfrmThumbnails", "Open Level")));
  LMDsbClose->setText(Text(QT_TRANSLATE_NOOP("TfrmThumbnails", "Close")));
  // Both buttons as wide as the longer caption needs.
  int width = kButtonWidth;
  for (QPushButton* b : {LMDsbOpenLevel, LMDsbClose})
    width = std::max(width, b->sizeHint().width());
  for (QPushButton* b : {LMDsbOpenLevel, LMDsbClose}) b->setFixedSize(width, kButtonHeight);
  // The window's own size, or the screen's available area less a title bar where that is
  // smaller.
  QSize size(kClientWidth, kClientHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    size = size.boundedTo(screen->availableGeometry().size() - QSize(0, titleBar));
  }
  setFixedSize(size);
}

bool TfrmThumbnails::LoadThumbnails() {
  ApplyTexts();
  Reindex();
  if (FLastError.empty()) {
    // The level in play is chosen and in view when the window opens.
    const int row = FValues.ActiveLevel - 1;
    if (row >= 0 && row < FModel->rowCount({})) {
      FListView->setCurrentIndex(FModel->index(row));
      FListView->scrollTo(FModel->index(row), QAbstractItemView::PositionAtCenter);
    }
    return true;
  }

  TMessageBox box;
  box.title = FValues.Msg(26);
  box.text = Text(QT_TRANSLATE_NOOP("TfrmThumbnails", "''Thumbnail viewer'' can not be opened!"))
                 .toStdString() +
             "\n" + FValues.Msg(1);
  if (FShowMessage) FShowMessage(box);
  return false;
}

void TfrmThumbnails::Reindex() {
  FModel->Reset(TThumbnailIndex(FSelection.Document(), FSelection.CollectionName()));
  FLastError = FModel->Index().Error();
}

void TfrmThumbnails::LMDsbOpenLevelClick() {
  const QModelIndexList selected = FListView->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  const int row = selected.front().row();
  FValues.ActiveLevel = row + 1;
  std::string err;
  if (FSelection.LoadActiveLevel(&err)) {
    accept();
    return;
  }
  // Loading read the collection file again, and the list's pictures are drawn from the
  // document: the list follows the document now in play before anything can repaint it.
  Reindex();
  if (row < FModel->rowCount({})) FListView->setCurrentIndex(FModel->index(row));
  if (OnLoadError) OnLoadError(err);
}

void TfrmThumbnails::LMDsbCloseClick() {
  reject();
}

// Every way of closing a dialog (the buttons, the close box, Esc) ends here.
void TfrmThumbnails::done(int result) {
  QDialog::done(result);
  // The pictures are only for the open window: give their memory back at once.
  FModel->DropPictures();
  ReturnFreedMemory();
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
