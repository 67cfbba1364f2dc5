/*
 * Packs each step of play into one byte and replays it forward or back on a puzzle field and its
 * game data, keeping the two in step: crate positions, the stored count and the counters change
 * together with the squares. TMoveHistory holds a copy of the position given to Start and the
 * packed steps after it, so a later position is rebuilt by applying steps forward from that copy.
 */
#include "core/history.h"

namespace boxhall {

namespace {
// Offsets by direction number, 0 up, 1 right, 2 down, 3 left; rows grow downward, so up is dy -1.
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};

// The picture a square shows once the keeper has left it.
TSkinType LeftBehind(const TPuzzlePart& part) {
  return part.FIsCrateTarget ? stStore : stEmpty;
}
}  // namespace

std::uint8_t TStepRecord::Encode() const {
  // Bits 0-1 hold the direction, then one bit each for push (4), fresh square (8) and crate number
  // 0 (16); a left push is 3 | 4 = 7.
  return static_cast<std::uint8_t>((direction & 3) | (push ? 4 : 0) | (freshSquare ? 8 : 0) |
                                   (beyondIdZero ? 16 : 0));
}

TStepRecord TStepRecord::Decode(std::uint8_t byte) {
  TStepRecord r;
  r.direction = byte & 3;
  r.push = (byte & 4) != 0;
  r.freshSquare = (byte & 8) != 0;
  r.beyondIdZero = (byte & 16) != 0;
  return r;
}

int DirectionOf(int dx, int dy) {
  // The tests run in this order, so a diagonal (1, -1) counts as up and (0, 0) falls through to
  // left.
  if (dy < 0) return 0;
  if (dx > 0) return 1;
  if (dy > 0) return 2;
  return 3;
}
int DirectionDx(int direction) {
  // The mask keeps any number in the table, so 5 reads as 1, right.
  return kDx[direction & 3];
}
int DirectionDy(int direction) {
  return kDy[direction & 3];
}

void ApplyStepForward(TPuzzleField& field, TGameData& data, TStepRecord step) {
  // The direction indexes the tables unmasked here, so it must be 0..3, as Decode gives.
  const int dx = kDx[step.direction];
  const int dy = kDy[step.direction];
  const int ox = data.FPlayerPosX;
  const int oy = data.FPlayerPosY;
  const int nx = ox + dx;
  const int ny = oy + dy;
  TPuzzlePart& next = field.at(nx, ny);
  if (step.push) {
    TPuzzlePart& beyond = field.at(nx + dx, ny + dy);
    const std::int32_t id = next.FCrateID;
    beyond.FPartType = ptCrate;
    beyond.FCrateID = id;
    data.FCratesPosX[static_cast<std::size_t>(id)] = nx + dx;
    data.FCratesPosY[static_cast<std::size_t>(id)] = ny + dy;
    next.FCrateID = -1;
    // Both tests run, so a crate moved from one store square to another leaves the stored count
    // unchanged.
    if (beyond.FIsCrateTarget) ++data.FCratesStoredCount;
    if (next.FIsCrateTarget) --data.FCratesStoredCount;
    ++data.FPushes;
  } else {
    ++data.FMoves;
  }
  data.FMovesPushes = data.FMoves + data.FPushes;
  TPuzzlePart& old = field.at(ox, oy);
  old.FPartType = ptNone;
  old.FSkinType = LeftBehind(old);
  next.FPartType = ptPlayer;
  next.FSkinType = KeeperPicture(dx, dy, next.FIsCrateTarget);
  data.FPlayerPosX = nx;
  data.FPlayerPosY = ny;
}

void ApplyStepBackward(TPuzzleField& field, TGameData& data, TStepRecord step,
                       TSkinType keeperPicture) {
  const int dx = kDx[step.direction];
  const int dy = kDy[step.direction];
  const int kx = data.FPlayerPosX;
  const int ky = data.FPlayerPosY;
  TPuzzlePart& here = field.at(kx, ky);
  if (step.push) {
    TPuzzlePart& beyond = field.at(kx + dx, ky + dy);
    const std::int32_t id = beyond.FCrateID;
    beyond.FPartType = ptNone;
    // The square the crate leaves gets crate number 0 back when the record says so, otherwise no
    // crate number.
    beyond.FCrateID = step.beyondIdZero ? 0 : -1;
    here.FPartType = ptCrate;
    here.FCrateID = id;
    data.FCratesPosX[static_cast<std::size_t>(id)] = kx;
    data.FCratesPosY[static_cast<std::size_t>(id)] = ky;
    if (beyond.FIsCrateTarget) --data.FCratesStoredCount;
    if (here.FIsCrateTarget) ++data.FCratesStoredCount;
    --data.FPushes;
  } else {
    here.FPartType = ptNone;
    --data.FMoves;
  }
  data.FMovesPushes = data.FMoves + data.FPushes;
  // A square the keeper first entered with this step goes back to the background picture rather
  // than floor or store.
  here.FSkinType = step.freshSquare ? stBackground : LeftBehind(here);
  TPuzzlePart& back = field.at(kx - dx, ky - dy);
  back.FPartType = ptPlayer;
  back.FSkinType = keeperPicture;
  data.FPlayerPosX = kx - dx;
  data.FPlayerPosY = ky - dy;
}

void TMoveHistory::Clear() {
  // Assigning fresh objects and shrinking the vector frees the history's memory; Start only clears
  // the steps.
  FStartField = TPuzzleField();
  FStartData = TGameData();
  FSteps.clear();
  FSteps.shrink_to_fit();
}

void TMoveHistory::Start(const TPuzzleField& field, const TGameData& data) {
  FStartField = CopyPuzzleField(field);
  FStartData = CopyGameData(data);
  FSteps.clear();
}

}  // namespace boxhall
