/*
 * Implements the level editor dialog around a shared edit session: a palette of square kinds, a
 * board widget that draws the level with the skin's tiles and turns mouse strokes into paints, a
 * side panel with titles, problems and proof progress, and menus of edit, level and view commands.
 * Every change ends in Changed, whether it is a paint stroke or a whole-level command passed
 * through Apply. Changed clamps the marked square, drops any proof, reruns the level check and
 * refreshes undo, redo and the board. Proving runs ProveLevel on a copy of the level in a
 * background thread; a 100 ms timer polls its future and the atomic progress values. Saving is
 * gated by MaySave, refuses paths inside the program folder and writes atomically; Play closes the
 * dialog with kPlay once the check finds no errors.
 */
#include "app/frm_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/window_fit.h"
#include "core/text.h"
#include "i18n/translator.h"
#include "levels/collection.h"
#include "levels/level_writer.h"
#include "platform/ini_file.h"
#include "platform/outside_file.h"
#include "platform/qt_text.h"
#include "skins/picture_ops.h"

namespace boxhall::app {

namespace {

// Translation context for Text; it matches the context string used in every QT_TRANSLATE_NOOP of
// this file.
constexpr const char* kContext = "TfrmEditor";
// The proof's time limit.
constexpr double kProofSeconds = 30.0;

// The square each palette entry paints, and the tile that shows it.
struct TKind {
  // Untranslated source text, translated through Text only when it is shown.
  const char* name;
  // The square this entry paints; flags not named keep their defaults, so Floor and Erase carry
  // the same square.
  TLevelSquare square;
  TSkinType tile;
};
// The order fixes the palette: entries 0 to 6 answer to keys 1 to 7, and entry 7 is Erase.
constexpr TKind kKinds[8] = {
    {QT_TRANSLATE_NOOP("TfrmEditor", "Wall"), {.wall = true}, stWall},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Floor"), {}, stEmpty},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Store"), {.store = true}, stStore},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Crate"), {.crate = true}, stCrate},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Crate on store"),
     {.store = true, .crate = true},
     stCrateStore},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Keeper"), {.keeper = true}, stPlayerDown},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Keeper on store"),
     {.store = true, .keeper = true},
     stPlayerDownStore},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Erase"), {}, stEmpty},
};
// Index of Erase, the last entry. SetKind clamps to it, and it has no number key.
constexpr int kErase = 7;

// The tile of a skin type with its transparent colour see-through, `size` pixels square.
QImage Tile(const TSkinPictures& pictures, const TProgramValues& values, TSkinType type, int size) {
  // A missing tile or a non-positive size gives a null image; the board then falls back to plain
  // colours and the palette button goes without an icon.
  const QImage& tile = pictures.SkinTiles[type];
  if (tile.isNull() || size <= 0) return {};
  return ScaleKeyed(tile, SkinColorToPixel(values.SkinData.FTransparentColor), size, size);
}

}  // namespace

// The level, drawn as large as fits with the skin's tiles.
class TEditorBoard : public QWidget {
 public:
  // Parented to the editor, so it is deleted with the dialog. Strong focus lets it take keyboard
  // focus from a click or Tab.
  explicit TEditorBoard(TfrmEditor& editor) : QWidget(&editor), FEditor(editor) {
    setMinimumSize(320, 240);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
  }

  // The square size and the board's top-left corner for this widget's size.
  void Layout(int& size, int& left, int& top) const {
    // The square size is the largest that fits both ways, at least 4 and at most twice the skin's
    // tile height, which is counted as at least 8. Example: a 640 x 480 widget and a 10 x 8 level
    // give min(64, 60) = 60; with FSizeH 24 the cap is 48, so size is 48, left (640 - 480) / 2 =
    // 80 and top (480 - 384) / 2 = 48.
    const TEditLevel& level = FEditor.FSession.editor.Level();
    size = std::max(
        4, std::min(width() / std::max(1, level.Width()), height() / std::max(1, level.Height())));
    size = std::min(size, 2 * std::max(8, FEditor.FValues.SkinData.FSizeH));
    left = (width() - size * level.Width()) / 2;
    top = (height() - size * level.Height()) / 2;
  }
  // Maps a widget point to level coordinates. Flooring instead of truncating keeps points left of
  // or above the board negative: with size 48, -10 gives -1 rather than 0, so Contains rejects the
  // point instead of mapping it to the first column or row.
  bool SquareAt(const QPoint& p, int& x, int& y) const {
    int size = 0, left = 0, top = 0;
    Layout(size, left, top);
    x = static_cast<int>(std::floor(static_cast<double>(p.x() - left) / size));
    y = static_cast<int>(std::floor(static_cast<double>(p.y() - top) / size));
    return FEditor.FSession.editor.Level().Contains(x, y);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x30, 0x30, 0x38));
    const TEditLevel& level = FEditor.FSession.editor.Level();
    int size = 0, left = 0, top = 0;
    Layout(size, left, top);
    // Tiles are rescaled only when the square size changes, so repeated repaints at one size reuse
    // the cached images.
    if (size != FTileSize) {
      FTileSize = size;
      // Only the seven types the board draws are cached; the other FTiles slots stay null.
      for (int type :
           {stWall, stEmpty, stStore, stCrate, stCrateStore, stPlayerDown, stPlayerDownStore}) {
        FTiles[type] = Tile(FEditor.FPictures, FEditor.FValues, static_cast<TSkinType>(type), size);
      }
    }
    auto draw = [&](TSkinType type, int x, int y) {
      const QRect square(left + x * size, top + y * size, size, size);
      // Without a skin tile, a wall shows as dark grey and every other layer as light grey.
      if (FTiles[type].isNull()) {
        painter.fillRect(square, type == stWall ? Qt::darkGray : Qt::lightGray);
      } else {
        painter.drawImage(square.topLeft(), FTiles[type]);
      }
    };
    for (int y = 0; y < level.Height(); ++y) {
      for (int x = 0; x < level.Width(); ++x) {
        const TLevelSquare& s = level.at(x, y);
        // A wall hides anything else flagged on its square.
        if (s.wall) {
          draw(stWall, x, y);
          continue;
        }
        // Layers go bottom up: floor or store, then crate, then keeper. Each takes its store
        // variant when the square is a store.
        draw(s.store ? stStore : stEmpty, x, y);
        if (s.crate) draw(s.store ? stCrateStore : stCrate, x, y);
        if (s.keeper) draw(s.store ? stPlayerDownStore : stPlayerDown, x, y);
      }
    }
    if (FEditor.FGrid) {
      painter.setPen(QColor(255, 255, 255, 70));
      // The loops run to Width and Height inclusive so the outer edges are drawn as well, for
      // example 11 vertical lines for 10 columns.
      for (int x = 0; x <= level.Width(); ++x) {
        painter.drawLine(left + x * size, top, left + x * size, top + level.Height() * size);
      }
      for (int y = 0; y <= level.Height(); ++y) {
        painter.drawLine(left, top + y * size, left + level.Width() * size, top + y * size);
      }
    }
    // The squares the check names, framed: red for errors, orange for warnings.
    for (const TEditProblem& p : FEditor.FProblemList) {
      // A negative x marks a problem about the whole level, which gets no frame.
      if (p.x < 0) continue;
      painter.setPen(QPen(p.error ? QColor(230, 30, 30) : QColor(255, 150, 0), 3));
      painter.drawRect(left + p.x * size + 1, top + p.y * size + 1, size - 3, size - 3);
    }
    // The square the row and column commands act at.
    painter.setPen(QPen(QColor(80, 160, 255), 1, Qt::DashLine));
    painter.drawRect(left + FEditor.FCursorX * size, top + FEditor.FCursorY * size, size - 1,
                     size - 1);
  }
  void mousePressEvent(QMouseEvent* event) override {
    int x = 0, y = 0;
    // Presses outside the board are ignored. Left and right presses pass start=true, so PaintAt
    // opens a new stroke with BeginStroke.
    if (!SquareAt(event->position().toPoint(), x, y)) return;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
      // The button that begins a stroke decides, for the whole drag, whether it paints the chosen
      // kind or erases.
      FErasing = event->button() == Qt::RightButton;
      FEditor.PaintAt(x, y, FErasing, true);
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // With mouse tracking off, moves arrive only while a button is held; this check also ignores
    // drags with only the middle button.
    if ((event->buttons() & (Qt::LeftButton | Qt::RightButton)) == 0) return;
    int x = 0, y = 0;
    if (SquareAt(event->position().toPoint(), x, y)) FEditor.PaintAt(x, y, FErasing, false);
  }
  // Runs on every release, including one whose press fell outside the board.
  void mouseReleaseEvent(QMouseEvent*) override { FEditor.EndStroke(); }

 private:
  TfrmEditor& FEditor;
  // Set at press and reused by the moves of the same drag.
  bool FErasing = false;
  // Square size the FTiles images were scaled for; 0 makes the first paint build them.
  int FTileSize = 0;
  // Indexed by TSkinType.
  std::array<QImage, kSkinTypeCount> FTiles;
};

TfrmEditor::TfrmEditor(QWidget* parent, const TProgramValues& values, const TSkinPictures& pictures,
                       IMainWindow& messages, TEditSession& session)
    : QDialog(parent),
      FValues(values),
      FPictures(pictures),
      FMessages(messages),
      FSession(session) {
  setWindowTitle(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Level editor")));
  auto* layout = new QVBoxLayout(this);
  FMenuBar = new QMenuBar(this);
  layout->setMenuBar(FMenuBar);

  auto* edit = FMenuBar->addMenu(Text(QT_TRANSLATE_NOOP("TfrmEditor", "&Edit")));
  // Turns a level change that can fail into a menu handler that runs it through Apply, so a
  // refusal is shown and Changed follows.
  auto apply = [this](std::function<bool(TEditLevel&, std::string*)> change) {
    return [this, change] { Apply(change); };
  };
  // For changes that cannot fail: wraps a plain function into the same form, always reporting
  // success.
  auto whole = [this](void (*change)(TEditLevel&)) {
    return [this, change] {
      Apply([change](TEditLevel& level, std::string*) {
        change(level);
        return true;
      });
    };
  };
  // Builds a handler that moves the whole level by dx, dy squares through Apply.
  auto shift = [this](int dx, int dy) {
    return [this, dx, dy] {
      Apply([dx, dy](TEditLevel& level, std::string*) {
        ShiftLevel(level, dx, dy);
        return true;
      });
    };
  };
  AddCommand(edit, "UndoAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Undo"), "Ctrl+Z",
             QT_TRANSLATE_NOOP("TfrmEditor", "take back the last change"), [this] {
               // Undo and redo bypass Apply but still end in Changed, which sets whether each of
               // the two actions is enabled.
               FSession.editor.Undo();
               Changed();
             });
  AddCommand(edit, "RedoAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Redo"), "Ctrl+Y",
             QT_TRANSLATE_NOOP("TfrmEditor", "make the change taken back again"), [this] {
               FSession.editor.Redo();
               Changed();
             });
  edit->addSeparator();
  // The row and column commands read FCursorX and FCursorY when they run, not when the menu is
  // built, because the lambdas capture this.
  AddCommand(edit, "InsertRowAction", QT_TRANSLATE_NOOP("TfrmEditor", "Inser&t row"), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "a row of floor above the marked square"),
             apply([this](TEditLevel& l, std::string* e) { return InsertRow(l, FCursorY, e); }));
  AddCommand(edit, "DeleteRowAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Delete row"), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "remove the row of the marked square"),
             apply([this](TEditLevel& l, std::string* e) { return DeleteRow(l, FCursorY, e); }));
  AddCommand(edit, "InsertColumnAction", QT_TRANSLATE_NOOP("TfrmEditor", "Insert &column"), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "a column of floor left of the marked square"),
             apply([this](TEditLevel& l, std::string* e) { return InsertColumn(l, FCursorX, e); }));
  AddCommand(edit, "DeleteColumnAction", QT_TRANSLATE_NOOP("TfrmEditor", "D&elete column"), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "remove the column of the marked square"),
             apply([this](TEditLevel& l, std::string* e) { return DeleteColumn(l, FCursorX, e); }));
  AddCommand(edit, "ResizeAction", QT_TRANSLATE_NOOP("TfrmEditor", "Re&size..."), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "change the size, keeping the top-left corner"),
             [this] { ResizeCommand(); });
  edit->addSeparator();
  AddCommand(edit, "ShiftLeftAction", QT_TRANSLATE_NOOP("TfrmEditor", "Shift &left"), "Ctrl+Left",
             QT_TRANSLATE_NOOP("TfrmEditor", "move everything one square left"), shift(-1, 0));
  AddCommand(edit, "ShiftRightAction", QT_TRANSLATE_NOOP("TfrmEditor", "Shift r&ight"),
             "Ctrl+Right", QT_TRANSLATE_NOOP("TfrmEditor", "move everything one square right"),
             shift(1, 0));
  AddCommand(edit, "ShiftUpAction", QT_TRANSLATE_NOOP("TfrmEditor", "Shift u&p"), "Ctrl+Up",
             QT_TRANSLATE_NOOP("TfrmEditor", "move everything one square up"), shift(0, -1));
  AddCommand(edit, "ShiftDownAction", QT_TRANSLATE_NOOP("TfrmEditor", "Shift do&wn"), "Ctrl+Down",
             QT_TRANSLATE_NOOP("TfrmEditor", "move everything one square down"), shift(0, 1));
  AddCommand(edit, "RotateAction", QT_TRANSLATE_NOOP("TfrmEditor", "R&otate"), "Ctrl+T",
             QT_TRANSLATE_NOOP("TfrmEditor", "turn the level a quarter clockwise"),
             whole(RotateLevel));
  AddCommand(edit, "MirrorAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Mirror"), "Ctrl+M",
             QT_TRANSLATE_NOOP("TfrmEditor", "mirror the level left to right"), whole(MirrorLevel));
  AddCommand(edit, "NormalizeAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Normalize"), "Ctrl+N",
             QT_TRANSLATE_NOOP("TfrmEditor",
                               "clear the outside, drop loose walls and trim the empty border"),
             whole(NormalizeLevel));

  auto* levelMenu = FMenuBar->addMenu(Text(QT_TRANSLATE_NOOP("TfrmEditor", "&Level")));
  AddCommand(
      levelMenu, "ProveAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Prove solvable"), "F9",
      QT_TRANSLATE_NOOP("TfrmEditor", "search for a solution in the background; again to cancel"),
      [this] { Prove(); });
  AddCommand(levelMenu, "PlayAction", QT_TRANSLATE_NOOP("TfrmEditor", "Pl&ay"), "F5",
             QT_TRANSLATE_NOOP("TfrmEditor",
                               "try the level in the main window; Edit level comes back here"),
             [this] { PlayCommand(); });
  levelMenu->addSeparator();
  AddCommand(levelMenu, "SaveNewAction",
             QT_TRANSLATE_NOOP("TfrmEditor", "Save as &new collection..."), "Ctrl+S",
             QT_TRANSLATE_NOOP("TfrmEditor", "save the level as a collection of its own"),
             [this] { SaveCommand(false); });
  AddCommand(levelMenu, "AddToAction", QT_TRANSLATE_NOOP("TfrmEditor", "Add &to collection..."), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "add the level at the end of one of your collections"),
             [this] { SaveCommand(true); });
  QAction* replace = AddCommand(
      levelMenu, "ReplaceAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Replace this level"), "",
      QT_TRANSLATE_NOOP("TfrmEditor", "write the level in place of the one it was opened from"),
      [this] { ReplaceCommand(); });
  // Replace is offered only when the level came from a file outside the program folder. This is
  // decided once, when the dialog is built.
  replace->setEnabled(!FSession.originPath.empty() && !Shipped(FSession.originPath));
  levelMenu->addSeparator();
  AddCommand(levelMenu, "CloseAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Close"), "",
             QT_TRANSLATE_NOOP("TfrmEditor", "back to the level in play"), [this] { close(); });

  auto* view = FMenuBar->addMenu(Text(QT_TRANSLATE_NOOP("TfrmEditor", "&View")));
  QAction* grid = AddCommand(view, "GridAction", QT_TRANSLATE_NOOP("TfrmEditor", "&Grid"), "Ctrl+G",
                             QT_TRANSLATE_NOOP("TfrmEditor", "show the squares' edges"), [this] {
                               // Toggles the grid lines and repaints the board; the action's check
                               // mark toggles itself.
                               FGrid = !FGrid;
                               FBoard->update();
                             });
  grid->setCheckable(true);

  // The palette: the skin's own tiles, keys 1 to 7.
  auto* body = new QHBoxLayout;
  auto* palette = new QVBoxLayout;
  for (int kind = 0; kind < 8; ++kind) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("Palette%1").arg(kind));
    const QImage tile = Tile(FPictures, FValues, kKinds[kind].tile, 32);
    if (!tile.isNull()) button->setIcon(QIcon(QPixmap::fromImage(tile)));
    button->setIconSize(QSize(32, 32));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The first seven captions carry their key, as in "4  Crate"; Erase has no key and shows only
    // its name.
    button->setText(kind < kErase ? QString("%1  %2").arg(kind + 1).arg(Text(kKinds[kind].name))
                                  : Text(kKinds[kind].name));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, [this, kind] { SetKind(kind); });
    palette->addWidget(button);
    // Kept so SetKind can check exactly one button.
    FPalette[static_cast<std::size_t>(kind)] = button;
  }
  palette->addStretch(1);
  body->addLayout(palette);
  FBoard = new TEditorBoard(*this);
  body->addWidget(FBoard, 1);

  auto* side = new QVBoxLayout;
  auto* form = new QFormLayout;
  // The fields start from the session's texts and go back into the session only through TakeTexts,
  // before saving, playing or closing.
  FCollectionTitle = new QLineEdit(Q(FSession.collectionTitle), this);
  FAuthor = new QLineEdit(Q(FSession.author), this);
  FLevelTitle = new QLineEdit(Q(FSession.levelTitle), this);
  for (QLineEdit* line : {FCollectionTitle, FAuthor, FLevelTitle}) line->setMaxLength(200);
  form->addRow(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Collection title:")), FCollectionTitle);
  form->addRow(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Author:")), FAuthor);
  form->addRow(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Level title:")), FLevelTitle);
  side->addLayout(form);
  side->addWidget(new QLabel(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Problems:")), this));
  FProblems = new QListWidget(this);
  FProblems->setWordWrap(true);
  side->addWidget(FProblems, 1);
  FProofLabel = new QLabel(this);
  FProofLabel->setWordWrap(true);
  FProofLabel->setTextFormat(Qt::PlainText);
  side->addWidget(FProofLabel);
  auto* sideWidget = new QWidget(this);
  sideWidget->setLayout(side);
  sideWidget->setMinimumWidth(260);
  body->addWidget(sideWidget);
  layout->addLayout(body, 1);
  FHint = new QLabel(this);
  FHint->setTextFormat(Qt::PlainText);
  layout->addWidget(FHint);

  // The timer only polls the proof. Prove starts it; ProofTick and CancelProof stop it.
  FProofTimer.setInterval(100);
  connect(&FProofTimer, &QTimer::timeout, this, [this] { ProofTick(); });
  resize(980, 680);
  // Wall is selected first. Changed must come after FBoard and FProofLabel exist, since it updates
  // both; it fills the problem list and the undo and redo state before the dialog is shown.
  SetKind(0);
  Changed();
}

// The background search captures this, so the destructor waits for it to stop before the members
// it writes are destroyed.
TfrmEditor::~TfrmEditor() {
  CancelProof();
}

QWidget* TfrmEditor::Board() const {
  return FBoard;
}

QString TfrmEditor::Text(const char* source) const {
  return i18n::Tr(FValues.ActiveLanguage, kContext, source);
}

// Caption and hint are untranslated sources and are translated here; an empty shortcut sets none.
// The object name is what Execute and Changed look the action up by, and hovering copies the hint
// into the label below the board.
QAction* TfrmEditor::AddCommand(QMenu* menu, const char* name, const char* caption,
                                const char* shortcut, const char* hint, std::function<void()> run) {
  QAction* action = menu->addAction(Text(caption));
  action->setObjectName(name);
  if (*shortcut != '\0') action->setShortcut(QKeySequence(shortcut));
  action->setStatusTip(Text(hint));
  connect(action, &QAction::hovered, this, [this, action] { FHint->setText(action->statusTip()); });
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return action;
}

// Triggers an action by its object name. Unknown names and disabled actions do nothing, so a
// caller cannot run a command the menu has switched off.
void TfrmEditor::Execute(const QString& name) {
  if (auto* action = findChild<QAction*>(name); action != nullptr && action->isEnabled()) {
    action->trigger();
  }
}

// Kinds outside 0 to 7 are clamped, then only the matching palette button is left checked.
void TfrmEditor::SetKind(int kind) {
  FKind = std::clamp(kind, 0, kErase);
  for (int i = 0; i < 8; ++i) FPalette[static_cast<std::size_t>(i)]->setChecked(i == FKind);
}

// start=true begins a new stroke before the first paint. Every painted square also becomes the
// marked square used by the row and column commands.
void TfrmEditor::PaintAt(int x, int y, bool erase, bool start) {
  if (start) FSession.editor.BeginStroke();
  FCursorX = x;
  FCursorY = y;
  // Erasing paints a default square whatever kind is selected.
  FSession.editor.Paint(x, y, erase ? TLevelSquare{} : kKinds[FKind].square);
  Changed();
}

void TfrmEditor::EndStroke() {
  FSession.editor.EndStroke();
}

// A refused change shows the editor's reason; Changed runs either way.
void TfrmEditor::Apply(const std::function<bool(TEditLevel&, std::string*)>& change) {
  std::string err;
  if (!FSession.editor.Apply(change, &err)) {
    ShowError(Text(QT_TRANSLATE_NOOP("TfrmEditor", "That cannot be done:")) + "\n\n" + Q(err));
  }
  Changed();
}

void TfrmEditor::Changed() {
  const TEditLevel& level = FSession.editor.Level();
  // Keeps the marked square inside a level that shrank: a cursor at column 9 becomes 7 when the
  // width drops to 8.
  FCursorX = std::clamp(FCursorX, 0, level.Width() - 1);
  FCursorY = std::clamp(FCursorY, 0, level.Height() - 1);
  // Whatever the proof said was about another level.
  if (FProof.valid()) CancelProof();
  // A finished answer is dropped as well, so MaySave never warns from a proof of an earlier level.
  if (FProved) {
    FProved = false;
    FProofLabel->clear();
  }
  // Kept in FProblemList so the board can frame the squares it names.
  FProblemList = CheckLevel(level);
  FProblems->clear();
  if (FProblemList.empty()) {
    FProblems->addItem(Text(QT_TRANSLATE_NOOP("TfrmEditor", "No problems.")));
  }
  for (const TEditProblem& p : FProblemList) {
    auto* item = new QListWidgetItem(ProblemText(p), FProblems);
    item->setForeground(p.error ? QColor(200, 0, 0) : QColor(190, 110, 0));
  }
  // Found by the object names AddCommand gave them.
  if (auto* undo = findChild<QAction*>("UndoAction")) undo->setEnabled(FSession.editor.CanUndo());
  if (auto* redo = findChild<QAction*>("RedoAction")) redo->setEnabled(FSession.editor.CanRedo());
  FBoard->update();
}

// Builds one line of the problem list: the translated kind, then the coordinates when the problem
// names a square, then the text. A warning at (3,5) reads "Warning (3,5): " followed by the text.
QString TfrmEditor::ProblemText(const TEditProblem& p) const {
  QString text;
  switch (p.kind) {
    case TProblemKind::Sides:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor",
                                    "The level is %1 x %2 squares; each side must be 3 to 100."))
                 .arg(p.first)
                 .arg(p.second);
      break;
    case TProblemKind::NoKeeper:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level has no keeper."));
      break;
    case TProblemKind::SecondKeeper:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "A second keeper."));
      break;
    // Both crate-count problems share one text, with first as the crate count and second as the
    // store count.
    case TProblemKind::FewerCrates:
    case TProblemKind::MoreCrates:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "%1 crates but %2 store squares."))
                 .arg(p.first)
                 .arg(p.second);
      break;
    case TProblemKind::NoStore:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "No store square."));
      break;
    case TProblemKind::OpenBoard:
      text = Text(QT_TRANSLATE_NOOP(
          "TfrmEditor", "The keeper can walk off the board: the walls do not close the level."));
      break;
    case TProblemKind::DeadCrate:
      text = Text(
          QT_TRANSLATE_NOOP("TfrmEditor", "A crate on a dead square: no push brings it home."));
      break;
  }
  const QString kind = p.error ? Text(QT_TRANSLATE_NOOP("TfrmEditor", "Error"))
                               : Text(QT_TRANSLATE_NOOP("TfrmEditor", "Warning"));
  return p.x >= 0 ? QString("%1 (%2,%3): %4").arg(kind).arg(p.x).arg(p.y).arg(text)
                  : QString("%1: %2").arg(kind, text);
}

// Texts of the problems found by the last Changed, in the order the check gave them.
QStringList TfrmEditor::ProblemTexts() const {
  QStringList texts;
  for (const TEditProblem& p : FProblemList) texts << ProblemText(p);
  return texts;
}

// The spin boxes hold each side between kMinEditSide and kMaxEditSide and start at the current
// size. Cancelling leaves the level as it is; OK sends the new size through Apply, so a refusal
// from ResizeLevel is shown.
void TfrmEditor::ResizeCommand() {
  QDialog dialog(this);
  dialog.setWindowTitle(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Resize")));
  auto* form = new QFormLayout(&dialog);
  auto* width = new QSpinBox(&dialog);
  auto* height = new QSpinBox(&dialog);
  for (QSpinBox* box : {width, height}) box->setRange(kMinEditSide, kMaxEditSide);
  width->setValue(FSession.editor.Level().Width());
  height->setValue(FSession.editor.Level().Height());
  form->addRow(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Width:")), width);
  form->addRow(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Height:")), height);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return;
  const int w = width->value();
  const int h = height->value();
  Apply([w, h](TEditLevel& level, std::string* err) { return ResizeLevel(level, w, h, err); });
}

// Calling this while a search runs cancels it instead of starting a second one.
void TfrmEditor::Prove() {
  if (FProof.valid()) {
    CancelProof();
    FProofLabel->setText(Text(QT_TRANSLATE_NOOP("TfrmEditor", "The search was cancelled.")));
    return;
  }
  FCancel = false;
  FProofSeconds = 0;
  FProofPositions = 0;
  FProved = false;
  // The search works on its own copy of the level, so later edits on the dialog cannot reach it;
  // any edit cancels the search through Changed.
  const TEditLevel level = FSession.editor.Level();
  FProof = std::async(std::launch::async, [this, level] {
    // The progress callback runs on the search thread and stores into the atomic values that
    // ProofTick reads.
    return ProveLevel(level, kProofSeconds, &FCancel, [this](double seconds, std::size_t count) {
      FProofSeconds = seconds;
      FProofPositions = count;
    });
  });
  FProofTimer.start();
  // An immediate tick shows the searching text without waiting for the first 100 ms.
  ProofTick();
}

void TfrmEditor::ProofTick() {
  if (!FProof.valid()) {
    FProofTimer.stop();
    return;
  }
  // A zero wait only polls. While the search runs, the label shows the elapsed seconds to one
  // decimal and the positions counted so far.
  if (FProof.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    FProofLabel->setText(Text(QT_TRANSLATE_NOOP("TfrmEditor", "Searching... %1 s, %2 positions"))
                             .arg(FProofSeconds.load(), 0, 'f', 1)
                             .arg(FProofPositions.load()));
    return;
  }
  FProofTimer.stop();
  // get leaves the future invalid, so the next tick only stops the timer; from here on FProved and
  // FLastAnswer carry the result.
  const TProof proof = FProof.get();
  FLastAnswer = proof.answer;
  FProved = true;
  QString text;
  switch (proof.answer) {
    case TProof::TAnswer::Solvable:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "Solvable: %1 pushes, %2 moves."))
                 .arg(proof.pushes)
                 .arg(proof.moves);
      break;
    case TProof::TAnswer::Unsolvable:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "Not solvable (proved)."));
      break;
    case TProof::TAnswer::NotFound:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "No solution found within %1 s."))
                 .arg(static_cast<int>(kProofSeconds));
      break;
    case TProof::TAnswer::Cancelled:
      text = Text(QT_TRANSLATE_NOOP("TfrmEditor", "The search was cancelled."));
      break;
    case TProof::TAnswer::NotPlayable:
      text = Text(
          QT_TRANSLATE_NOOP("TfrmEditor",
                            "The level cannot be searched: it needs one keeper and as many crates "
                            "as store squares, all within the keeper's reach."));
      break;
  }
  FProofLabel->setText(text);
}

// Sets the shared flag, then blocks until the search thread returns, so nothing is left referring
// to this dialog. The result is discarded and the label is left for the caller to set.
void TfrmEditor::CancelProof() {
  if (!FProof.valid()) return;
  FCancel = true;
  FProof.wait();
  FProof = {};
  FProofTimer.stop();
}

// Blocks until a running search ends, then lets ProofTick show its answer; with no search running
// it just stops the timer.
void TfrmEditor::WaitForProof() {
  if (FProof.valid()) FProof.wait();
  ProofTick();
}

void TfrmEditor::ShowError(const QString& text) {
  FMessages.ShowError(text.toStdString());
}

void TfrmEditor::TakeTexts() {
  // Copies the three title fields into the session; saving, playing and closing all call this
  // first.
  FSession.collectionTitle = FCollectionTitle->text().toStdString();
  FSession.author = FAuthor->text().toStdString();
  FSession.levelTitle = FLevelTitle->text().toStdString();
}

// Errors block saving outright. Warnings, and a proved-unsolvable answer that still belongs to
// this level, are gathered into one yes-or-no question; with neither, saving goes ahead without
// asking.
bool TfrmEditor::MaySave() {
  const std::vector<TEditProblem> problems = CheckLevel(FSession.editor.Level());
  QStringList listed;
  for (const TEditProblem& p : problems) listed << ProblemText(p);
  if (HasError(problems)) {
    ShowError(Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level has errors and cannot be saved:")) +
              "\n\n" + listed.join('\n'));
    return false;
  }
  QString warning;
  if (!problems.empty()) {
    warning = Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level has problems:")) + "\n\n" +
              listed.join('\n');
  }
  // FProved is cleared on every change, so only an answer about the level as it stands counts
  // here.
  if (FProved && FLastAnswer == TProof::TAnswer::Unsolvable) {
    if (!warning.isEmpty()) warning += "\n\n";
    warning += Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level is not solvable (proved)."));
  }
  if (warning.isEmpty()) return true;
  TMessageBox box;
  box.title = FValues.Msg(26);
  box.text = (warning + "\n\n" + Text(QT_TRANSLATE_NOOP("TfrmEditor", "Save it all the same?")))
                 .toStdString();
  box.buttons = TMsgButtons::YesNo;
  box.sound = TSound::UhOh;
  box.destructive = true;
  return FMessages.ShowMessage(box) == TMsgResult::Yes;
}

// Compares canonical paths, so links and ".." segments resolve before the test. The added "/"
// keeps a sibling folder whose name merely begins with the program folder's name from matching. A
// path whose folder does not exist has an empty canonical path and counts as not shipped.
bool TfrmEditor::Shipped(const std::string& path) const {
  const QString program = QFileInfo(Q(FValues.ProgramFolder)).canonicalFilePath();
  const QString folder = QFileInfo(QFileInfo(Q(path)).absolutePath()).canonicalFilePath();
  return !program.isEmpty() && !folder.isEmpty() &&
         (folder == program || folder.startsWith(program + "/"));
}

// Returns true when the path is refused, filling err with the reason if err is given.
bool TfrmEditor::RefuseShipped(const std::string& path, std::string* err) const {
  if (!Shipped(path)) return false;
  if (err != nullptr) {
    *err = Text(QT_TRANSLATE_NOOP("TfrmEditor",
                                  "The game's own collections and folder are never written. "
                                  "Save the level in a folder of your own."))
               .toStdString();
  }
  return true;
}

// The file kind is taken from the path before the shipped test. Without a collection title, the
// file name up to its last dot stands in: "mine.slc" gives "mine", and a name with no dot is kept
// whole.
bool TfrmEditor::SaveNew(const std::string& path, std::string* err) {
  TakeTexts();
  bool plainText = false;
  if (!CollectionFileKind(path, plainText, err)) return false;
  if (RefuseShipped(path, err)) return false;
  std::string title = FSession.collectionTitle;
  if (title.empty()) {
    title = FileNameOf(path);
    title = title.substr(0, title.rfind('.'));
  }
  const std::string bytes = NewCollection(
      {title, FSession.author}, {{FSession.editor.Level().Rows(), FSession.levelTitle}}, plainText);
  return platform::WriteFileAtomically(path, bytes, err);
}

// Reads the existing file up to the collection size limit, appends the level in memory and writes
// the whole file back atomically. An append error gets the path put in front of it.
bool TfrmEditor::AddTo(const std::string& path, std::string* err) {
  TakeTexts();
  if (RefuseShipped(path, err)) return false;
  std::string bytes;
  if (!platform::ReadOutsideFile(path, TCollectionFile::kMaxBytes, bytes, err)) return false;
  if (!AppendLevel(bytes, path, {FSession.editor.Level().Rows(), FSession.levelTitle}, err)) {
    if (err != nullptr) *err = path + ": " + *err;
    return false;
  }
  return platform::WriteFileAtomically(path, bytes, err);
}

// With existing set, the user picks a file that already exists; otherwise a save dialog adds
// ".slc" when no suffix is typed. It starts in the home folder. Cancelling or selecting nothing
// returns an empty string, which callers take as a stop.
std::string TfrmEditor::ChooseCollection(const char* title, bool existing) {
  QFileDialog dialog(this, Text(title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (existing) {
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("slc");
  }
  dialog.setNameFilter(
      Text(QT_TRANSLATE_NOOP("TfrmEditor", "Level collections (*.slc *.xml *.txt *.sok *.xsb)")));
  dialog.setDirectory(QDir::homePath());
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

// MaySave runs before the file dialog, so a level with errors never reaches the chooser.
void TfrmEditor::SaveCommand(bool append) {
  if (!MaySave()) return;
  const std::string path =
      append ? ChooseCollection(QT_TRANSLATE_NOOP("TfrmEditor", "Add to collection"), true)
             : ChooseCollection(QT_TRANSLATE_NOOP("TfrmEditor", "Save as new collection"), false);
  if (path.empty()) return;
  std::string err;
  if (!(append ? AddTo(path, &err) : SaveNew(path, &err))) {
    ShowError(Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level could not be saved in \"%1\"."))
                  .arg(Q(path)) +
              "\n\n" + Q(err));
  }
}

// originLevel counts from 1, hence the minus one; the read, replace and atomic write stop at the
// first failure.
bool TfrmEditor::Replace(std::string* err) {
  TakeTexts();
  if (FSession.originPath.empty()) return false;
  if (RefuseShipped(FSession.originPath, err)) return false;
  std::string bytes;
  if (!platform::ReadOutsideFile(FSession.originPath, TCollectionFile::kMaxBytes, bytes, err)) {
    return false;
  }
  if (!ReplaceLevel(bytes, FSession.originPath, static_cast<std::size_t>(FSession.originLevel - 1),
                    {FSession.editor.Level().Rows(), FSession.levelTitle}, err) ||
      !platform::WriteFileAtomically(FSession.originPath, bytes, err)) {
    return false;
  }
  // The digest is taken of the bytes just written, so a later replace in the same session does not
  // mistake its own write for an outside change.
  FSession.originDigest = std::hash<std::string>{}(bytes);
  return true;
}

// Asks again when the file's hash differs from the digest kept in the session. If the file cannot
// be read, this question is skipped and Replace reports the read error.
void TfrmEditor::ReplaceCommand() {
  if (FSession.originPath.empty() || !MaySave()) return;
  const QString file = Q(FileNameOf(FSession.originPath));
  TMessageBox box;
  box.title = FValues.Msg(26);
  box.buttons = TMsgButtons::YesNo;
  box.sound = TSound::UhOh;
  box.destructive = true;
  box.text = Text(QT_TRANSLATE_NOOP("TfrmEditor",
                                    "Replace level %1 of \"%2\" with this one? The record kept "
                                    "under this collection's file name and level number will "
                                    "stand for the new level."))
                 .arg(FSession.originLevel)
                 .arg(file)
                 .toStdString();
  if (FMessages.ShowMessage(box) != TMsgResult::Yes) return;
  std::string bytes;
  std::string err;
  if (platform::ReadOutsideFile(FSession.originPath, TCollectionFile::kMaxBytes, bytes, &err) &&
      std::hash<std::string>{}(bytes) != FSession.originDigest) {
    box.text = Text(QT_TRANSLATE_NOOP("TfrmEditor",
                                      "\"%1\" has changed since the level was opened. Replace "
                                      "the level all the same?"))
                   .arg(file)
                   .toStdString();
    if (FMessages.ShowMessage(box) != TMsgResult::Yes) return;
  }
  if (!Replace(&err)) {
    ShowError(Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level could not be saved in \"%1\"."))
                  .arg(Q(FSession.originPath)) +
              "\n\n" + Q(err));
  }
}

// Only errors stop a test play; warnings do not. Titles are kept and the search is stopped before
// done(kPlay) closes the dialog with that result.
void TfrmEditor::PlayCommand() {
  const std::vector<TEditProblem> problems = CheckLevel(FSession.editor.Level());
  if (HasError(problems)) {
    QStringList listed;
    for (const TEditProblem& p : problems) listed << ProblemText(p);
    ShowError(Text(QT_TRANSLATE_NOOP("TfrmEditor", "The level has errors and cannot be played:")) +
              "\n\n" + listed.join('\n'));
    return;
  }
  TakeTexts();
  CancelProof();
  done(kPlay);
}

// Keys 1 to 7 with no modifier select palette entries 0 to 6. Every other key, with or without
// modifiers, goes to QDialog's own handling.
void TfrmEditor::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_7 && event->modifiers() == Qt::NoModifier) {
    SetKind(key - Qt::Key_1);
    return;
  }
  QDialog::keyPressEvent(event);
}

// Keeps the titles in the session and stops the search when the dialog is closed from the menu or
// the window frame.
void TfrmEditor::closeEvent(QCloseEvent* event) {
  TakeTexts();
  CancelProof();
  QDialog::closeEvent(event);
}

}  // namespace boxhall::app
