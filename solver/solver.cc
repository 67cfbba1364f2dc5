#include "solver/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "core/level_chars.h"
#include "solver/directions.h"
#include "solver/grid.h"

namespace boxhall::solver {

namespace {

constexpr int kUnreachable = kNoPushes;
// Crate squares are kept in 16 bits to halve the memory of the search.
constexpr int kMaxSquares = 65535;
// Work between two looks at the clock (a square flooded or a crate's bound term worked out is one
// unit, a millisecond being some hundred thousand), and seconds between two progress reports.
constexpr std::size_t kWorkPerClock = 100'000;
constexpr double kProgressInterval = 0.1;

int DirectionOf(char c) {
  switch (c) {
    case 'u':
    case 'U':
      return 0;
    case 'r':
    case 'R':
      return 1;
    case 'd':
    case 'D':
      return 2;
    case 'l':
    case 'L':
      return 3;
    default:
      return -1;
  }
}

bool SetError(std::string* err, const std::string& message) {
  if (err != nullptr) *err = message;
  return false;
}

std::string SquareName(const TProblem& problem, int square) {
  return "(" + std::to_string(square % problem.width) + ", " +
         std::to_string(square / problem.width) + ")";
}

// Why a search stopped before it had an answer.
enum class TStop { None, Time, Cancel, Memory };

// The limits of one search, from the building of its tables on: the clock, the cancel flag and
// the memory. Whatever is large is charged here before it is allocated, so a search that would
// go past its memory stops before it does.
class TLimits {
 public:
  explicit TLimits(const TSolveOptions& options)
      : FOptions(options), FStart(std::chrono::steady_clock::now()) {}

  // Adds `work` units and tells whether to stop. The cancel flag is looked at on every call, the
  // clock once kWorkPerClock units have been done since the last look.
  bool Stop(std::size_t work) {
    if (FStop != TStop::None) return true;
    if (FOptions.cancel != nullptr && FOptions.cancel->load(std::memory_order_relaxed)) {
      FStop = TStop::Cancel;
      return true;
    }
    FWork += work;
    if (FWork < kWorkPerClock) return false;
    FWork = 0;
    const double seconds = Seconds();
    if (seconds > FOptions.timeLimitSeconds) {
      FStop = TStop::Time;
      return true;
    }
    if (FOptions.progress && seconds - FLastProgress >= kProgressInterval) {
      FLastProgress = seconds;
      FOptions.progress(seconds, explored);
    }
    return false;
  }
  // Work done where stopping in the middle would not help; counted towards the next look.
  void Add(std::size_t work) { FWork += work; }
  // Makes the next Stop look at the clock.
  void LookSoon() { FWork = kWorkPerClock; }

  // Bytes not yet charged.
  std::size_t Left() const { return FOptions.memoryLimitBytes - FBytes; }
  // Charges `bytes`; false, with the search stopped for memory, when they do not fit.
  bool Charge(std::size_t bytes) {
    if (bytes > Left()) {
      FStop = TStop::Memory;
      return false;
    }
    FBytes += bytes;
    FPeak = std::max(FPeak, FBytes);
    return true;
  }
  void Refund(std::size_t bytes) { FBytes -= bytes; }

  // Makes room in `v` for `extra` more elements, at least doubling its capacity. The new block
  // is charged in full while the old one is still held, as it is while the elements are moved.
  template <class T>
  bool Reserve(std::vector<T>& v, std::size_t extra) {
    if (v.size() + extra <= v.capacity()) return true;
    const std::size_t old = v.capacity();
    const std::size_t want = std::max({v.size() + extra, old * 2, std::size_t{8}});
    if (!Charge(want * sizeof(T))) return false;
    v.reserve(want);
    Refund(old * sizeof(T));
    return true;
  }

  bool Stopped() const { return FStop != TStop::None; }
  TStop Reason() const { return FStop; }
  std::size_t Peak() const { return FPeak; }
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
  }

  std::size_t explored = 0;  // positions expanded, for the progress reports

 private:
  const TSolveOptions& FOptions;
  const std::chrono::steady_clock::time_point FStart;
  std::size_t FWork = 0;
  double FLastProgress = 0.0;
  std::size_t FBytes = 0;
  std::size_t FPeak = 0;
  TStop FStop = TStop::None;
};

// Items of `perItem` values each, kept in blocks of a fixed size: growing never moves what is
// kept, so it never holds the old and the new memory at once, and every block is charged before
// it is taken.
template <class T>
class TBlocks {
 public:
  explicit TBlocks(std::size_t perItem) : FPerItem(perItem) {
    const std::size_t itemBytes = std::max<std::size_t>(1, perItem) * sizeof(T);
    while (FShift < 20 && (std::size_t{2} << FShift) * itemBytes <= kBlockBytes) ++FShift;
    FMask = (std::size_t{1} << FShift) - 1;
  }

  std::size_t size() const { return FSize; }
  T* operator[](std::size_t index) {
    return FBlocks[index >> FShift].get() + (index & FMask) * FPerItem;
  }
  const T* operator[](std::size_t index) const {
    return FBlocks[index >> FShift].get() + (index & FMask) * FPerItem;
  }
  // Appends an item and returns its values; nullptr when its block does not fit in the limits.
  T* Add(TLimits& limits) {
    if ((FSize >> FShift) == FBlocks.size()) {
      const std::size_t values = (FMask + 1) * std::max<std::size_t>(1, FPerItem);
      if (!limits.Reserve(FBlocks, 1) || !limits.Charge(values * sizeof(T))) return nullptr;
      FBlocks.push_back(std::make_unique_for_overwrite<T[]>(values));
    }
    return (*this)[FSize++];
  }

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;
  const std::size_t FPerItem;
  std::size_t FShift = 0;  // items per block: 1 << FShift
  std::size_t FMask = 0;
  std::size_t FSize = 0;
  std::vector<std::unique_ptr<T[]>> FBlocks;
};

// Bytes charged up front for each square of the padded grid and for each crate: the board's
// tables and the search's own (the keeper's floods, the hash keys, the pushes of an expansion
// and the bound's work rows), each rounded up.
constexpr std::size_t kBytesPerSquare = 128;
constexpr std::size_t kBytesPerCrate = 128;

// The problem on the padded grid, with the tables the search needs.
struct TBoard : TPaddedGrid {
  // Fewest pushes that bring a crate from the square to some store square with no other crate in
  // the way; kUnreachable on dead squares, from which no store square can be reached.
  std::vector<int> storeDistance;
  // The fewest pushes from each square to store square j alone, at j * Size() + square;
  // kFarSquare where none lead there. None when the table would take more than half of the
  // memory left, and the bound then makes do with storeDistance. Left unset when allocated, so
  // that its pages are only taken as the tables are worked out.
  std::unique_ptr<std::uint16_t[]> distanceTo;
  TPushSides pushSides;
  std::vector<int> crates;  // sorted
  int keeper = 0;

  // Builds the board, charging its tables to `limits` first and looking at them between the
  // store squares' tables; false when the limits stopped it.
  bool Build(const TProblem& problem, TLimits& limits) {
    const auto squares = static_cast<std::size_t>(problem.width + 2) * (problem.height + 2);
    if (!limits.Charge(squares * kBytesPerSquare + problem.crates.size() * kBytesPerCrate)) {
      return false;
    }
    Reset(problem.width, problem.height);
    for (int y = 0; y < problem.height; ++y) {
      for (int x = 0; x < problem.width; ++x) {
        const int from = y * problem.width + x;
        Set(x, y, problem.wall[from] != 0, problem.store[from] != 0);
      }
    }
    for (int c : problem.crates) crates.push_back(Square(c % problem.width, c / problem.width));
    std::sort(crates.begin(), crates.end());
    keeper = Square(problem.keeper % problem.width, problem.keeper / problem.width);
    storeDistance = PushDistances(stores);
    pushSides = PushSides();
    if (limits.Stop(squares * 8)) return false;
    const std::size_t tableBytes = stores.size() * squares * sizeof(std::uint16_t);
    if (tableBytes > limits.Left() / 2) return true;
    limits.Charge(tableBytes);
    distanceTo = std::make_unique_for_overwrite<std::uint16_t[]>(stores.size() * squares);
    std::vector<int> queue;
    queue.reserve(squares);
    for (std::size_t j = 0; j < stores.size(); ++j) {
      if (limits.Stop(squares)) return false;
      PushDistances(stores[j], distanceTo.get() + j * squares, queue);
    }
    return true;
  }
};

struct TNode {
  std::uint64_t hash = 0;
  std::int32_t parent = -1;
  std::int32_t g = 0;          // pushes from the start
  std::uint16_t keeper = 0;    // the smallest square of the keeper's area
  std::uint16_t pushFrom = 0;  // square of the crate before the push that led here
  std::uint8_t direction = 0;
};

class TSearch {
 public:
  TSearch(const TBoard& board, const TSolveOptions& options, TLimits& limits)
      : B(board),
        FOptions(options),
        L(limits),
        FCount(board.crates.size()),
        FOccupied(board.Size(), 0),
        FTempWall(board.Size(), 0),
        FStamp(board.Size(), 0),
        FQueue(board.Size()),
        FCameFrom(board.Size()),
        FZobrist(board.Size()),
        FZobristKeeper(board.Size()),
        FPool(FCount) {
    std::mt19937_64 random(0x5eed'b0c5'4a11ULL);
    for (auto& z : FZobrist) z = random();
    for (auto& z : FZobristKeeper) z = random();
  }

  // Stores the start position and learns the waypoints; false when the limits stopped it.
  bool Start() {
    std::vector<std::uint16_t> crates(B.crates.begin(), B.crates.end());
    Place(crates, true);
    const int keeper = NormalisedKeeper(B.keeper);
    Place(crates, false);
    // A crate that could never be pushed home even alone dooms the start.
    const bool stranded = std::any_of(crates.begin(), crates.end(),
                                      [&](int c) { return B.pushSides.Stranded(c, B.keeper); });
    if (!L.Reserve(FSlots, kFirstSlots)) return false;
    FSlots.assign(kFirstSlots, -1);
    TNode root;
    root.keeper = static_cast<std::uint16_t>(keeper);
    root.hash = Hash(crates, keeper);
    if (!stranded) Insert(root, crates);
    if (L.Stopped()) return false;
    return LearnWaypoints();
  }

  TSolveStatus Run(TSolveResult& result) {
    int goal = -1;
    int waypoint = -1;
    bool tooMany = false;
    // The clock is read before the first expansion too.
    L.LookSoon();
    while (goal < 0) {
      const int index = PopBest();
      if (index < 0) break;
      if (FNodes.size() > FOptions.maxStates) {
        tooMany = true;
        break;
      }
      if (L.Stop(0)) break;
      ++L.explored;
      if (*FHeuristic[index] == 0) {
        goal = index;
        break;
      }
      waypoint = WaypointAt(index);
      if (waypoint >= 0) {
        goal = index;
        break;
      }
      Expand(index);
      // A waypoint is taken as soon as it is seen: the way on from it is known.
      if (FReachedWaypoint >= 0) {
        goal = FReachedWaypoint;
        waypoint = WaypointAt(goal);
        break;
      }
      if (L.Stopped()) break;
    }
    result.statesGenerated = FNodes.size();
    if (goal >= 0) {
      result.solution = Moves(goal, waypoint);
      result.pushes = FNodes[goal]->g + (waypoint >= 0 ? 1 : 0);
      result.viaWaypoint = waypoint >= 0;
      result.moves = static_cast<int>(result.solution.size());
      return TSolveStatus::Solved;
    }
    return tooMany || L.Stopped() ? TSolveStatus::GaveUp : TSolveStatus::Unsolvable;
  }

  std::size_t Generated() const { return FNodes.size(); }

 private:
  // Slots of the hash table at the start; it doubles whenever it is half full.
  static constexpr std::size_t kFirstSlots = std::size_t{1} << 12;
  // Work of the bound between two looks at the limits.
  static constexpr std::size_t kBoundWorkPerLook = 20'000;
  // A bound worked out no further because the limits stopped the search.
  static constexpr int kStopped = -1;

  void Place(const std::vector<std::uint16_t>& crates, bool on) {
    for (auto c : crates) FOccupied[c] = on;
  }

  std::uint64_t Hash(const std::vector<std::uint16_t>& crates, int keeper) const {
    std::uint64_t hash = FZobristKeeper[keeper];
    for (auto c : crates) hash ^= FZobrist[c];
    return hash;
  }

  // Marks the keeper's area from `from` with a fresh stamp (crates in FOccupied block it) and
  // returns its smallest square.
  int Flood(int from) {
    NextStamp();
    std::size_t tail = 0;
    FQueue[tail++] = from;
    FStamp[from] = FStampValue;
    int smallest = from;
    for (std::size_t head = 0; head < tail; ++head) {
      const int p = FQueue[head];
      smallest = std::min(smallest, p);
      for (int d = 0; d < 4; ++d) {
        const int q = p + B.delta[d];
        if (B.wall[q] || FOccupied[q] || FStamp[q] == FStampValue) continue;
        FStamp[q] = FStampValue;
        FQueue[tail++] = q;
      }
    }
    FAreaSize = tail;
    return smallest;
  }

  void NextStamp() {
    if (++FStampValue == 0) {
      std::fill(FStamp.begin(), FStamp.end(), 0);
      FStampValue = 1;
    }
  }

  int NormalisedKeeper(int keeper) { return Flood(keeper); }

  // Brings the waypoints onto the padded grid, each with its crates sorted and its keeper's area
  // named by the area's smallest square as the search names it. False when the limits stopped it.
  bool LearnWaypoints() {
    const int width = B.width - 2;
    auto padded = [&](int square) { return B.Square(square % width, square / width); };
    const int squares = width * (B.height - 2);
    auto inside = [&](int square) { return square >= 0 && square < squares; };
    for (const TWaypoint& w : FOptions.waypoints) {
      if (L.Stop(FCount + static_cast<std::size_t>(B.Size()))) return false;
      if (w.crates.size() != FCount || !inside(w.keeper) || !inside(w.pushFrom)) continue;
      if (w.direction < 0 || w.direction > 3) continue;
      if (!L.Reserve(FWaypoints, 1) || !L.Charge(FCount * sizeof(std::uint16_t))) return false;
      TKnownWay way;
      for (int c : w.crates) {
        if (inside(c)) way.crates.push_back(static_cast<std::uint16_t>(padded(c)));
      }
      std::sort(way.crates.begin(), way.crates.end());
      // Only a position the search could meet, whose push the rules allow.
      const int keeper = padded(w.keeper);
      const int from = padded(w.pushFrom);
      const int to = from + B.delta[w.direction];
      auto crate = [&](int s) {
        return std::binary_search(way.crates.begin(), way.crates.end(), s);
      };
      if (way.crates.size() != FCount ||
          std::adjacent_find(way.crates.begin(), way.crates.end()) != way.crates.end() ||
          std::any_of(way.crates.begin(), way.crates.end(), [&](int c) { return B.wall[c]; }) ||
          B.wall[keeper] || crate(keeper) || !crate(from) || B.wall[to] || crate(to)) {
        L.Refund(FCount * sizeof(std::uint16_t));
        continue;
      }
      Place(way.crates, true);
      way.keeper = NormalisedKeeper(keeper);
      const bool reachable = FStamp[from - B.delta[w.direction]] == FStampValue;
      Place(way.crates, false);
      if (!reachable) {
        L.Refund(FCount * sizeof(std::uint16_t));
        continue;
      }
      way.pushFrom = from;
      way.direction = w.direction;
      way.hash = Hash(way.crates, way.keeper);
      FWaypoints.push_back(std::move(way));
    }
    // A known way may pass the same position twice; the later visit has less of it left.
    for (std::size_t i = 0; i < FWaypoints.size(); ++i) FWaypoints[i].order = i;
    std::sort(FWaypoints.begin(), FWaypoints.end(), [](const TKnownWay& a, const TKnownWay& b) {
      return a.hash != b.hash ? a.hash < b.hash : a.order > b.order;
    });
    return true;
  }

  // The waypoint the position is, or -1.
  int WaypointAt(int index) const {
    const TNode& node = *FNodes[index];
    auto it = std::lower_bound(FWaypoints.begin(), FWaypoints.end(), node.hash,
                               [](const TKnownWay& w, std::uint64_t h) { return w.hash < h; });
    for (; it != FWaypoints.end() && it->hash == node.hash; ++it) {
      if (it->keeper == node.keeper &&
          std::equal(it->crates.begin(), it->crates.end(), FPool[index])) {
        return static_cast<int>(it - FWaypoints.begin());
      }
    }
    return -1;
  }

  // A lower bound on the pushes still needed; kUnreachable when the position is lost, kStopped
  // when the limits stopped the search on the way. With the push distances to every store
  // square: the cheapest way of giving each crate a store square of its own, with each crate's
  // pushes to its store counted as if it were alone (Hungarian method), kUnreachable when no such
  // assignment exists. Without them: each crate's pushes to its nearest store square.
  int Bound(const std::vector<std::uint16_t>& crates) {
    if (B.distanceTo == nullptr) {
      long long total = 0;
      for (auto c : crates) total += B.storeDistance[c];
      L.Add(crates.size());
      return total >= kUnreachable ? kUnreachable : static_cast<int>(total);
    }
    constexpr int kNoWay = 1 << 20;
    const int n = static_cast<int>(crates.size());
    const auto squares = static_cast<std::size_t>(B.Size());
    auto cost = [&](int i, int j) {
      const std::uint16_t d =
          B.distanceTo[static_cast<std::size_t>(j - 1) * squares + crates[i - 1]];
      return d == kFarSquare ? kNoWay : d;
    };
    FU.assign(n + 1, 0);
    FV.assign(n + 1, 0);
    FMatch.assign(n + 1, 0);
    FWay.assign(n + 1, 0);
    std::size_t work = 0;
    for (int i = 1; i <= n; ++i) {
      FMatch[0] = i;
      int j0 = 0;
      FMinV.assign(n + 1, std::numeric_limits<int>::max());
      FUsed.assign(n + 1, 0);
      do {
        // A row of the work on a level of thousands of crates takes long, so the limits are
        // looked at within it.
        work += static_cast<std::size_t>(n);
        if (work >= kBoundWorkPerLook) {
          if (L.Stop(work)) return kStopped;
          work = 0;
        }
        FUsed[j0] = 1;
        const int i0 = FMatch[j0];
        int delta = std::numeric_limits<int>::max();
        int j1 = 0;
        for (int j = 1; j <= n; ++j) {
          if (FUsed[j]) continue;
          const int current = cost(i0, j) - FU[i0] - FV[j];
          if (current < FMinV[j]) {
            FMinV[j] = current;
            FWay[j] = j0;
          }
          if (FMinV[j] < delta) {
            delta = FMinV[j];
            j1 = j;
          }
        }
        for (int j = 0; j <= n; ++j) {
          if (FUsed[j]) {
            FU[FMatch[j]] += delta;
            FV[j] -= delta;
          } else {
            FMinV[j] -= delta;
          }
        }
        j0 = j1;
      } while (FMatch[j0] != 0);
      do {
        const int j1 = FWay[j0];
        FMatch[j0] = FMatch[j1];
        j0 = j1;
      } while (j0 != 0);
    }
    L.Add(work);
    const int total = -FV[0];
    return total >= kNoWay ? kUnreachable : total;
  }

  bool Blocks(int square) const { return B.wall[square] || FTempWall[square]; }

  // Whether the crate on `square` can never move again, counting crates already under test as
  // walls. Frozen crates found on the way are appended to FFrozen.
  bool Frozen(int square) {
    const std::size_t mark = FFrozen.size();
    FTempWall[square] = 1;
    FFrozen.push_back(square);
    bool frozen = true;
    for (int axis = 0; axis < 2 && frozen; ++axis) {
      const int a = square + B.delta[axis];      // up or right
      const int b = square + B.delta[axis + 2];  // down or left
      bool blocked = Blocks(a) || Blocks(b) ||
                     (B.storeDistance[a] == kUnreachable && B.storeDistance[b] == kUnreachable);
      if (!blocked && FOccupied[a]) blocked = Frozen(a);
      if (!blocked && FOccupied[b]) blocked = Frozen(b);
      frozen = blocked;
    }
    FTempWall[square] = 0;
    if (!frozen) FFrozen.resize(mark);
    return frozen;
  }

  // A crate just pushed onto `square` that can never move again dooms the position when it, or
  // a crate frozen with it, stands off a store square.
  bool FreezeDeadlock(int square) {
    FFrozen.clear();
    if (!Frozen(square)) return false;
    for (int c : FFrozen) {
      if (!B.store[c]) return true;
    }
    return false;
  }

  void Expand(int index) {
    const TNode node = *FNodes[index];
    FCrates.assign(FPool[index], FPool[index] + FCount);
    Place(FCrates, true);
    Flood(node.keeper);
    L.Add(FAreaSize);
    // The area is overwritten by the floods of the children, so keep the pushes first.
    FPushes.clear();
    for (std::size_t i = 0; i < FAreaSize; ++i) {
      const int k = FQueue[i];
      for (int d = 0; d < 4; ++d) {
        const int c = k + B.delta[d];
        if (!FOccupied[c]) continue;
        const int t = c + B.delta[d];
        if (B.wall[t] || FOccupied[t] || B.storeDistance[t] == kUnreachable) continue;
        // The keeper ends on c, the side of t opposite the push.
        if (!B.pushSides.live[static_cast<std::size_t>(t) * 4 + (d + 2) % 4]) continue;
        FPushes.push_back({c, d});
      }
    }
    for (const auto& [c, d] : FPushes) {
      if (L.Stop(0)) break;
      const int t = c + B.delta[d];
      FOccupied[c] = 0;
      FOccupied[t] = 1;
      if (!FreezeDeadlock(t)) {
        TNode child;
        child.parent = index;
        child.g = node.g + 1;
        child.pushFrom = static_cast<std::uint16_t>(c);
        child.direction = static_cast<std::uint8_t>(d);
        child.keeper = static_cast<std::uint16_t>(Flood(c));
        L.Add(FAreaSize + FCount);
        // The crates stay sorted: the pushed one slides to its new place.
        FChild = FCrates;
        auto at = std::lower_bound(FChild.begin(), FChild.end(), static_cast<std::uint16_t>(c));
        *at = static_cast<std::uint16_t>(t);
        if (t > c) {
          std::rotate(at, at + 1, std::upper_bound(at + 1, FChild.end(), *at));
        } else {
          auto to = std::upper_bound(FChild.begin(), at, *at);
          std::rotate(to, at, at + 1);
        }
        child.hash = node.hash ^ FZobristKeeper[node.keeper] ^ FZobristKeeper[child.keeper] ^
                     FZobrist[c] ^ FZobrist[t];
        Insert(child, FChild);
      }
      FOccupied[t] = 0;
      FOccupied[c] = 1;
    }
    Place(FCrates, false);
  }

  bool SameState(int index, const TNode& node, const std::vector<std::uint16_t>& crates) const {
    if (FNodes[index]->hash != node.hash || FNodes[index]->keeper != node.keeper) return false;
    return std::equal(crates.begin(), crates.end(), FPool[index]);
  }

  // Stores a new position unless its bound shows it lost, or lowers the push count of a known
  // one when this way is shorter. The bound is only worked out for positions not seen before.
  // Stops the search instead when the position does not fit in the memory left.
  void Insert(const TNode& node, const std::vector<std::uint16_t>& crates) {
    std::size_t mask = FSlots.size() - 1;
    std::size_t slot = node.hash & mask;
    while (FSlots[slot] >= 0) {
      const int known = FSlots[slot];
      if (SameState(known, node, crates)) {
        TNode& kept = *FNodes[known];
        if (node.g < kept.g) {
          const std::uint64_t hash = kept.hash;
          kept = node;
          kept.hash = hash;
          Push(known, node.g, *FHeuristic[known]);
        }
        return;
      }
      slot = (slot + 1) & mask;
    }
    const int h = Bound(crates);
    if (h == kStopped || h >= kUnreachable) return;
    TNode* stored = FNodes.Add(L);
    int* heuristic = stored != nullptr ? FHeuristic.Add(L) : nullptr;
    std::uint16_t* pooled = heuristic != nullptr ? FPool.Add(L) : nullptr;
    if (pooled == nullptr) return;
    const int index = static_cast<int>(FNodes.size() - 1);
    *stored = node;
    *heuristic = h;
    std::copy(crates.begin(), crates.end(), pooled);
    FSlots[slot] = index;
    if (FNodes.size() * 2 > FSlots.size() && !Grow()) return;
    Push(index, node.g, h);
    if (FReachedWaypoint < 0 && !FWaypoints.empty() && WaypointAt(index) >= 0) {
      FReachedWaypoint = index;
    }
  }

  // Doubles the hash table; false when the limits do not allow it.
  bool Grow() {
    const std::size_t old = FSlots.size();
    if (!L.Charge(old * 2 * sizeof(int))) return false;
    std::vector<int>(old * 2, -1).swap(FSlots);
    L.Refund(old * sizeof(int));
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = 0; i < FNodes.size(); ++i) {
      std::size_t slot = FNodes[i]->hash & mask;
      while (FSlots[slot] >= 0) slot = (slot + 1) & mask;
      FSlots[slot] = static_cast<int>(i);
    }
    L.Add(FNodes.size());
    return true;
  }

  // Open positions in buckets by g + h; within a bucket the last one in comes out first, which
  // favours deeper positions among equals. Does nothing once the memory has run out.
  void Push(int index, int g, int h) {
    const std::size_t f = static_cast<std::size_t>(g + h);
    if (f >= FBuckets.size()) {
      if (!L.Reserve(FBuckets, f + 1 - FBuckets.size())) return;
      FBuckets.resize(f + 1);
    }
    if (!L.Reserve(FBuckets[f], 1)) return;
    FBuckets[f].push_back({index, g});
    FLowest = std::min(FLowest, f);
  }

  int PopBest() {
    while (FLowest < FBuckets.size()) {
      auto& bucket = FBuckets[FLowest];
      while (!bucket.empty()) {
        const auto [index, g] = bucket.back();
        bucket.pop_back();
        // An entry whose position was reached by a shorter way later is stale.
        if (FNodes[index]->g == g) return index;
      }
      ++FLowest;
    }
    return -1;
  }

  // Shortest walk of the keeper from `from` to `to` around the crates in FOccupied.
  std::string Walk(int from, int to) {
    if (from == to) return {};
    NextStamp();
    std::size_t tail = 0;
    FQueue[tail++] = from;
    FStamp[from] = FStampValue;
    for (std::size_t head = 0; head < tail && FStamp[to] != FStampValue; ++head) {
      const int p = FQueue[head];
      for (int d = 0; d < 4; ++d) {
        const int q = p + B.delta[d];
        if (B.wall[q] || FOccupied[q] || FStamp[q] == FStampValue) continue;
        FStamp[q] = FStampValue;
        FCameFrom[q] = p;
        FQueue[tail++] = q;
      }
    }
    std::string walk;
    for (int p = to; p != from; p = FCameFrom[p]) {
      const int back = FCameFrom[p];
      for (int d = 0; d < 4; ++d) {
        if (back + B.delta[d] == p) walk += kStepChars[d];
      }
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
  }

  // The moves to the goal position and, when it is a waypoint, the walk to its next push and
  // that push.
  std::string Moves(int goal, int waypoint) {
    std::vector<int> chain;
    for (int i = goal; FNodes[i]->parent >= 0; i = FNodes[i]->parent) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    std::vector<std::uint16_t> crates(B.crates.begin(), B.crates.end());
    Place(crates, true);
    int keeper = B.keeper;
    std::string moves;
    for (int i : chain) {
      const int c = FNodes[i]->pushFrom;
      const int d = FNodes[i]->direction;
      moves += Walk(keeper, c - B.delta[d]);
      moves += kPushChars[d];
      FOccupied[c] = 0;
      FOccupied[c + B.delta[d]] = 1;
      keeper = c;
    }
    if (waypoint >= 0) {
      const TKnownWay& way = FWaypoints[static_cast<std::size_t>(waypoint)];
      moves += Walk(keeper, way.pushFrom - B.delta[way.direction]);
      moves += kPushChars[way.direction];
    }
    std::fill(FOccupied.begin(), FOccupied.end(), 0);
    return moves;
  }

  const TBoard& B;
  const TSolveOptions& FOptions;
  TLimits& L;
  const std::size_t FCount;
  std::vector<std::uint8_t> FOccupied;
  std::vector<std::uint8_t> FTempWall;
  std::vector<std::uint32_t> FStamp;
  std::uint32_t FStampValue = 0;
  std::vector<int> FQueue;
  std::vector<int> FCameFrom;  // of Walk's squares, the square it came from
  std::size_t FAreaSize = 0;
  std::vector<std::uint64_t> FZobrist;
  std::vector<std::uint64_t> FZobristKeeper;
  std::vector<int> FFrozen;

  struct TKnownWay {
    std::uint64_t hash = 0;
    std::vector<std::uint16_t> crates;  // sorted
    int keeper = 0;                     // as NormalisedKeeper names it
    int pushFrom = 0;
    int direction = 0;
    std::size_t order = 0;  // place among the waypoints given
  };
  std::vector<TKnownWay> FWaypoints;  // sorted by hash
  int FReachedWaypoint = -1;          // the first new position that is a waypoint

  TBlocks<TNode> FNodes{1};
  TBlocks<int> FHeuristic{1};
  TBlocks<std::uint16_t> FPool;  // FCount crate squares per node
  std::vector<int> FSlots;
  std::vector<std::vector<std::pair<int, int>>> FBuckets;
  std::size_t FLowest = 0;

  std::vector<int> FU, FV, FMatch, FWay, FMinV;
  std::vector<std::uint8_t> FUsed;
  std::vector<std::uint16_t> FCrates;
  std::vector<std::uint16_t> FChild;
  std::vector<std::pair<int, int>> FPushes;
};

}  // namespace

bool PrepareProblem(TProblem& problem, std::string* err) {
  const int w = problem.width;
  const int h = problem.height;
  if (w <= 0 || h <= 0) return SetError(err, "the level has no squares");
  const std::size_t size = static_cast<std::size_t>(w) * h;
  if (static_cast<long long>(w + 2) * (h + 2) > kMaxSquares) {
    return SetError(err, "the level is too large for the solver (" + std::to_string(w) + " x " +
                             std::to_string(h) + " squares)");
  }
  if (problem.wall.size() != size || problem.store.size() != size) {
    return SetError(err, "the level's tables do not match its size");
  }
  if (problem.keeper < 0 || problem.keeper >= static_cast<int>(size)) {
    return SetError(err, "the level has no keeper");
  }
  if (problem.wall[problem.keeper]) return SetError(err, "the keeper stands on a wall");
  // The keeper's area, walking through crates: everything outside it can never be entered.
  std::vector<std::uint8_t> area(size, 0);
  std::vector<int> queue{problem.keeper};
  area[problem.keeper] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int p = queue[head];
    const int x = p % w;
    const int y = p / w;
    for (int d = 0; d < 4; ++d) {
      const int nx = x + kDx[d];
      const int ny = y + kDy[d];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const int q = ny * w + nx;
      if (problem.wall[q] || area[q]) continue;
      area[q] = 1;
      queue.push_back(q);
    }
  }
  int stores = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (problem.store[i] && !area[i]) {
      return SetError(err, "the store square " + SquareName(problem, static_cast<int>(i)) +
                               " lies outside the keeper's area");
    }
    stores += problem.store[i];
    if (!area[i]) problem.wall[i] = 1;
  }
  std::vector<std::uint8_t> seen(size, 0);
  for (int c : problem.crates) {
    if (c < 0 || c >= static_cast<int>(size) || !area[c]) {
      return SetError(err, "a crate lies outside the keeper's area");
    }
    if (seen[c]) return SetError(err, "two crates on the square " + SquareName(problem, c));
    if (c == problem.keeper) return SetError(err, "a crate on the keeper's square");
    seen[c] = 1;
  }
  if (stores != static_cast<int>(problem.crates.size())) {
    return SetError(err, "the level has " + std::to_string(problem.crates.size()) + " crates and " +
                             std::to_string(stores) + " store squares");
  }
  return true;
}

bool ParseLevel(const std::vector<std::string>& rows, TProblem& problem, std::string* err) {
  problem = TProblem{};
  problem.height = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    problem.width = std::max(problem.width, static_cast<int>(row.size()));
  }
  const std::size_t size = static_cast<std::size_t>(problem.width) * problem.height;
  problem.wall.assign(size, 0);
  problem.store.assign(size, 0);
  for (int y = 0; y < problem.height; ++y) {
    const std::string& row = rows[y];
    for (int x = 0; x < problem.width; ++x) {
      const char c = x < static_cast<int>(row.size()) ? row[x] : ' ';
      const TLevelSquare contents =
          LevelSquare(static_cast<unsigned char>(c)).value_or(TLevelSquare{});
      const int square = y * problem.width + x;
      if (contents.wall) {
        problem.wall[square] = 1;
        continue;
      }
      if (contents.keeper) {
        if (problem.keeper >= 0) {
          return SetError(err, "a second keeper at " + SquareName(problem, square));
        }
        problem.keeper = square;
      }
      if (contents.crate) problem.crates.push_back(square);
      problem.store[square] = contents.store;
    }
  }
  return PrepareProblem(problem, err);
}

TSolveResult Solve(const TProblem& problem, const TSolveOptions& options) {
  TLimits limits(options);
  TSolveResult result;
  TBoard board;
  bool ready = board.Build(problem, limits);
  result.fullDistances = ready && (board.distanceTo != nullptr || board.stores.empty());
  std::optional<TSearch> search;
  if (ready) {
    search.emplace(board, options, limits);
    ready = search->Start();
  }
  result.preparationSeconds = limits.Seconds();
  result.searched = ready;
  result.status = ready ? search->Run(result) : TSolveStatus::GaveUp;
  if (result.status != TSolveStatus::Solved) {
    switch (limits.Reason()) {
      case TStop::Cancel:
        result.status = TSolveStatus::Cancelled;
        break;
      case TStop::Memory:
        result.status = TSolveStatus::MemoryLimit;
        break;
      case TStop::Time:
      case TStop::None:
        break;
    }
  }
  result.statesExplored = limits.explored;
  result.peakBytes = limits.Peak();
  result.seconds = limits.Seconds();
  return result;
}

bool CheckSolution(const TProblem& problem, const std::string& moves, std::string* err) {
  const int w = problem.width;
  std::vector<std::uint8_t> crate(problem.wall.size(), 0);
  for (int c : problem.crates) crate[c] = 1;
  int x = problem.keeper % w;
  int y = problem.keeper / w;
  auto free = [&](int fx, int fy) {
    return fx >= 0 && fy >= 0 && fx < w && fy < problem.height && !problem.wall[fy * w + fx] &&
           !crate[fy * w + fx];
  };
  auto onStore = [&] {
    for (std::size_t i = 0; i < crate.size(); ++i) {
      if (crate[i] && !problem.store[i]) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int d = DirectionOf(moves[i]);
    const std::string where = "move " + std::to_string(i + 1) + " ('" + moves[i] + "')";
    if (d < 0) return SetError(err, where + " is not a move");
    const int nx = x + kDx[d];
    const int ny = y + kDy[d];
    const bool push = moves[i] == kPushChars[d];
    if (push) {
      const bool hasCrate =
          nx >= 0 && ny >= 0 && nx < w && ny < problem.height && crate[ny * w + nx];
      if (!hasCrate || !free(nx + kDx[d], ny + kDy[d])) {
        return SetError(err, where + " pushes no crate onto free floor");
      }
      crate[ny * w + nx] = 0;
      crate[(ny + kDy[d]) * w + nx + kDx[d]] = 1;
    } else if (!free(nx, ny)) {
      return SetError(err, where + " steps onto a square that is not free floor");
    }
    x = nx;
    y = ny;
    if (push && onStore()) {
      if (i + 1 != moves.size()) return SetError(err, where + " solves the level before the end");
      return true;
    }
  }
  return SetError(err, "the moves leave crates off the store squares");
}

std::string CanonicalForm(int width, int height, const std::function<char(int, int)>& at) {
  std::string best;
  for (int t = 0; t < 8; ++t) {
    const bool swap = (t & 4) != 0;
    const int w = swap ? height : width;
    const int h = swap ? width : height;
    std::string text;
    text.reserve(static_cast<std::size_t>((w + 1) * h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int sx = swap ? y : x;
        int sy = swap ? x : y;
        if ((t & 1) != 0) sx = width - 1 - sx;
        if ((t & 2) != 0) sy = height - 1 - sy;
        text += at(sx, sy);
      }
      text += '\n';
    }
    if (best.empty() || text < best) best = text;
  }
  return best;
}

}  // namespace boxhall::solver
