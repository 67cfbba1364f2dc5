// boxhall-levelgen: makes the game's own levels and checks them.
//
//   generate SEED COUNT CRATES WIDTH HEIGHT [--states N] [--walls F] [--min-pushes N]
//            [--clustered 0|1] [--time SECONDS]
//       Builds COUNT rooms of at most WIDTH x HEIGHT inner squares with CRATES crates, puts the
//       crates on their store squares and pulls them backwards breadth first (only pulls the
//       keeper can make from where it stands), keeps the start farthest from the solved position
//       and grades it with the solver. Prints one block per level: a line of grades, the
//       solution and the rows. --states caps the backward search (default 400000 positions),
//       --walls is the share of floor turned into single walls (0.15), --min-pushes the fewest
//       pushes a level must need (three per crate), --clustered 1 packs the store squares
//       together, --time the solver's limit per level (4 seconds).
//   assemble POOL... --count N --title T --description D --out FILE --solutions FILE [--append]
//            [--hardest] [--description-in CODE TEXT]...
//       Reads blocks, drops levels that repeat another up to rotation and mirroring, picks N of
//       them spread evenly from the easiest to the hardest (with --hardest the N hardest) and
//       writes a collection file and a solutions file (one line per level, in order). With
//       --append the levels go after those already in FILE and in the solutions file, numbered on
//       from them, and levels that repeat one already there are left out; the title and
//       description stay unless given. --description-in gives the description in the language of
//       CODE ("fr"), which the game shows to players of that language.
//   grade COLLECTION [--time SECONDS]
//       Solves every level of a collection and prints pushes, moves, positions and seconds;
//       exit status 1 when a level is not solved within the time limit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/level_chars.h"
#include "levels/collection.h"
#include "solver/solver.h"

namespace {

using boxhall::solver::TProblem;
using boxhall::solver::TSolveOptions;
using boxhall::solver::TSolveResult;
using boxhall::solver::TSolveStatus;

constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};

int Fail(const std::string& message) {
  std::cerr << "error: " << message << '\n';
  return 2;
}

// ---------------------------------------------------------------------------------------------
// Rooms

// A room on a grid with a wall border: 1 for floor.
struct TRoom {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> floor;
  int At(int x, int y) const { return floor[y * width + x]; }
};

int CountFloor(const TRoom& room) {
  return static_cast<int>(std::count(room.floor.begin(), room.floor.end(), 1));
}

bool Connected(const TRoom& room) {
  const int total = CountFloor(room);
  if (total == 0) return false;
  const int first =
      static_cast<int>(std::find(room.floor.begin(), room.floor.end(), 1) - room.floor.begin());
  std::vector<std::uint8_t> seen(room.floor.size(), 0);
  std::vector<int> queue{first};
  seen[first] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int p = queue[head];
    for (int d = 0; d < 4; ++d) {
      const int q = p + kDy[d] * room.width + kDx[d];
      if (!room.floor[q] || seen[q]) continue;
      seen[q] = 1;
      queue.push_back(q);
    }
  }
  return static_cast<int>(queue.size()) == total;
}

// A union of overlapping rectangles with a few single walls inside: rooms that are neither plain
// boxes nor mazes. Squares with three walls around them are filled, so no corridor ends blind.
TRoom MakeRoom(std::mt19937& random, int maxWidth, int maxHeight, double walls) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  TRoom room;
  room.width = maxWidth + 2;
  room.height = maxHeight + 2;
  room.floor.assign(static_cast<std::size_t>(room.width) * room.height, 0);
  const int rectangles = uniform(2, 4);
  for (int r = 0; r < rectangles; ++r) {
    const int w = uniform(2, std::max(2, maxWidth * 2 / 3));
    const int h = uniform(2, std::max(2, maxHeight * 2 / 3));
    int x0 = uniform(1, maxWidth - w + 1);
    int y0 = uniform(1, maxHeight - h + 1);
    if (r > 0) {
      // Overlap what is there, so the room stays in one piece.
      std::vector<int> cells;
      for (std::size_t i = 0; i < room.floor.size(); ++i) {
        if (room.floor[i]) cells.push_back(static_cast<int>(i));
      }
      const int c = cells[uniform(0, static_cast<int>(cells.size()) - 1)];
      x0 = std::clamp(c % room.width - uniform(0, w - 1), 1, maxWidth - w + 1);
      y0 = std::clamp(c / room.width - uniform(0, h - 1), 1, maxHeight - h + 1);
    }
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) room.floor[y * room.width + x] = 1;
    }
  }
  const int most = static_cast<int>(CountFloor(room) * walls);
  const int pillars = uniform(most / 2, std::max(most / 2, most));
  for (int i = 0; i < pillars; ++i) {
    const int x = uniform(1, maxWidth);
    const int y = uniform(1, maxHeight);
    if (!room.At(x, y)) continue;
    room.floor[y * room.width + x] = 0;
    if (!Connected(room)) room.floor[y * room.width + x] = 1;
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = 1; y <= maxHeight; ++y) {
      for (int x = 1; x <= maxWidth; ++x) {
        if (!room.At(x, y)) continue;
        int walls = 0;
        for (int d = 0; d < 4; ++d) walls += !room.At(x + kDx[d], y + kDy[d]);
        if (walls >= 3) {
          room.floor[y * room.width + x] = 0;
          changed = true;
        }
      }
    }
  }
  return room;
}

// The `count` floor squares nearest to `from`, walking: store squares in one corner of the room
// make the crates travel and the order of filling them matter.
std::vector<int> NearestFloor(const TRoom& room, int from, int count) {
  std::vector<int> queue{from};
  std::vector<std::uint8_t> seen(room.floor.size(), 0);
  seen[from] = 1;
  for (std::size_t head = 0; head < queue.size() && static_cast<int>(queue.size()) < count;
       ++head) {
    for (int d = 0; d < 4; ++d) {
      const int q = queue[head] + kDy[d] * room.width + kDx[d];
      if (!room.floor[q] || seen[q]) continue;
      seen[q] = 1;
      queue.push_back(q);
    }
  }
  queue.resize(std::min<std::size_t>(queue.size(), count));
  return queue;
}

// ---------------------------------------------------------------------------------------------
// Pulling crates back from the solved position

struct TPullResult {
  std::vector<int> crates;
  int keeper = -1;
  int pulls = 0;
  std::size_t states = 0;
};

class TPuller {
 public:
  TPuller(const TRoom& room, std::size_t maxStates) : R(room), FMaxStates(maxStates) {
    for (int d = 0; d < 4; ++d) delta[d] = kDy[d] * room.width + kDx[d];
    FOccupied.assign(room.floor.size(), 0);
    FSeen.assign(room.floor.size(), 0);
  }

  // Breadth first from every solved position; the states of the deepest layer reached are the
  // starts that need the most pushes. Returns the one with the fewest crates left on stores.
  TPullResult Run(const std::vector<int>& stores, std::mt19937& random) {
    std::vector<std::uint16_t> layer;  // crates then keeper, per state
    const std::size_t stride = stores.size() + 1;
    std::vector<std::uint16_t> solved(stores.begin(), stores.end());
    std::sort(solved.begin(), solved.end());
    Place(solved, true);
    std::vector<std::uint8_t> covered(R.floor.size(), 0);
    for (std::size_t p = 0; p < R.floor.size(); ++p) {
      if (!R.floor[p] || FOccupied[p] || covered[p]) continue;
      const int keeper = Flood(static_cast<int>(p));
      for (int q : FArea) covered[q] = 1;
      if (!HasPull()) continue;
      std::vector<std::uint16_t> state = solved;
      state.push_back(static_cast<std::uint16_t>(keeper));
      if (Remember(state)) layer.insert(layer.end(), state.begin(), state.end());
    }
    Place(solved, false);
    TPullResult result;
    std::vector<std::uint16_t> deepest = layer;
    int depth = 0;
    while (!layer.empty() && FKnown.size() < FMaxStates) {
      std::vector<std::uint16_t> next;
      for (std::size_t s = 0; s < layer.size(); s += stride) {
        std::vector<std::uint16_t> crates(layer.begin() + s, layer.begin() + s + stride - 1);
        const int keeper = layer[s + stride - 1];
        Place(crates, true);
        Flood(keeper);
        const std::vector<int> area = FArea;
        for (int k : area) {
          for (int d = 0; d < 4; ++d) {
            const int c = k + delta[d];
            const int back = k - delta[d];
            if (!FOccupied[c] || !R.floor[back] || FOccupied[back]) continue;
            FOccupied[c] = 0;
            FOccupied[k] = 1;
            std::vector<std::uint16_t> state = crates;
            *std::find(state.begin(), state.end(), c) = static_cast<std::uint16_t>(k);
            std::sort(state.begin(), state.end());
            state.push_back(static_cast<std::uint16_t>(Flood(back)));
            if (Remember(state)) next.insert(next.end(), state.begin(), state.end());
            FOccupied[k] = 0;
            FOccupied[c] = 1;
          }
        }
        Place(crates, false);
      }
      if (next.empty()) break;
      ++depth;
      deepest = next;
      layer.swap(next);
    }
    result.states = FKnown.size();
    result.pulls = depth;
    if (deepest.empty()) return result;  // no crate can be pulled at all
    // Of the deepest starts, one with the fewest crates already stored.
    std::set<int> storeSet(stores.begin(), stores.end());
    int bestStored = 1 << 30;
    std::vector<std::size_t> best;
    for (std::size_t s = 0; s < deepest.size(); s += stride) {
      int stored = 0;
      for (std::size_t i = 0; i + 1 < stride; ++i) stored += storeSet.count(deepest[s + i]);
      if (stored < bestStored) {
        bestStored = stored;
        best.clear();
      }
      if (stored == bestStored) best.push_back(s);
    }
    const std::size_t s =
        best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(random)];
    result.crates.assign(deepest.begin() + s, deepest.begin() + s + stride - 1);
    // The keeper stands anywhere in its area; pick a square of it at random.
    std::vector<std::uint16_t> crates(result.crates.begin(), result.crates.end());
    Place(crates, true);
    Flood(deepest[s + stride - 1]);
    result.keeper = FArea[std::uniform_int_distribution<std::size_t>(0, FArea.size() - 1)(random)];
    Place(crates, false);
    return result;
  }

 private:
  void Place(const std::vector<std::uint16_t>& crates, bool on) {
    for (auto c : crates) FOccupied[c] = on;
  }

  // Fills FArea with the keeper's area from `from`; returns its smallest square.
  int Flood(int from) {
    FArea.clear();
    ++FStamp;
    FArea.push_back(from);
    FSeen[from] = FStamp;
    int smallest = from;
    for (std::size_t head = 0; head < FArea.size(); ++head) {
      const int p = FArea[head];
      smallest = std::min(smallest, p);
      for (int d = 0; d < 4; ++d) {
        const int q = p + delta[d];
        if (!R.floor[q] || FOccupied[q] || FSeen[q] == FStamp) continue;
        FSeen[q] = FStamp;
        FArea.push_back(q);
      }
    }
    return smallest;
  }

  // Whether the keeper in FArea can pull any crate.
  bool HasPull() const {
    for (int k : FArea) {
      for (int d = 0; d < 4; ++d) {
        if (FOccupied[k + delta[d]] && R.floor[k - delta[d]] && !FOccupied[k - delta[d]])
          return true;
      }
    }
    return false;
  }

  // States are told apart by a 64-bit hash; a collision could only hide a start, never make a
  // wrong level, since every level is checked by the solver afterwards.
  bool Remember(const std::vector<std::uint16_t>& state) {
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL;
    for (auto v : state) {
      hash ^= v + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
      hash *= 0xff51afd7ed558ccdULL;
    }
    return FKnown.insert(hash).second;
  }

  const TRoom& R;
  std::size_t FMaxStates;
  int delta[4] = {};
  std::vector<std::uint8_t> FOccupied;
  std::vector<std::uint32_t> FSeen;
  std::uint32_t FStamp = 0;
  std::vector<int> FArea;
  std::unordered_set<std::uint64_t> FKnown;
};

// ---------------------------------------------------------------------------------------------
// Level text

// The rows of a level: walls only where they touch the floor (also diagonally), nothing beyond.
std::vector<std::string> LevelRows(const TRoom& room, const std::vector<int>& stores,
                                   const std::vector<int>& crates, int keeper) {
  std::vector<std::string> rows(room.height, std::string(room.width, ' '));
  for (int y = 0; y < room.height; ++y) {
    for (int x = 0; x < room.width; ++x) {
      if (room.At(x, y)) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < room.width && ny < room.height && room.At(nx, ny)) {
            touches = true;
          }
        }
      }
      if (touches) rows[y][x] = boxhall::LevelChar({.wall = true});
    }
  }
  // Adds to what a square holds.
  auto put = [&](int square, boxhall::TLevelSquare more) {
    char& c = rows[square / room.width][square % room.width];
    boxhall::TLevelSquare held = boxhall::LevelSquare(c).value_or(boxhall::TLevelSquare{});
    held.store = held.store || more.store;
    held.crate = held.crate || more.crate;
    held.keeper = held.keeper || more.keeper;
    c = boxhall::LevelChar(held);
  };
  for (int s : stores) put(s, {.store = true});
  for (int c : crates) put(c, {.crate = true});
  put(keeper, {.keeper = true});
  // Trim empty rows and columns around the level and blanks at the ends of rows.
  int top = 0;
  int bottom = room.height - 1;
  auto blank = [](const std::string& row) {
    return row.find_first_not_of(' ') == std::string::npos;
  };
  while (top < bottom && blank(rows[top])) ++top;
  while (bottom > top && blank(rows[bottom])) --bottom;
  std::size_t left = std::string::npos;
  for (int y = top; y <= bottom; ++y) left = std::min(left, rows[y].find_first_not_of(' '));
  std::vector<std::string> out;
  for (int y = top; y <= bottom; ++y) {
    std::string row = rows[y].substr(left);
    row.erase(row.find_last_not_of(' ') + 1);
    out.push_back(row);
  }
  return out;
}

// The level with the keeper left out, in the first of its eight rotations and mirrorings: two
// levels that only differ by turning the board or by where the keeper starts compare equal.
std::string CanonicalForm(const std::vector<std::string>& rows) {
  int width = 0;
  for (const auto& row : rows) width = std::max(width, static_cast<int>(row.size()));
  const int height = static_cast<int>(rows.size());
  auto at = [&](int x, int y) {
    const char c = x < static_cast<int>(rows[y].size()) ? rows[y][x] : ' ';
    const auto square = boxhall::LevelSquare(static_cast<unsigned char>(c));
    return square && square->keeper ? boxhall::LevelChar({.store = square->store}) : c;
  };
  return boxhall::solver::CanonicalForm(width, height, at);
}

// ---------------------------------------------------------------------------------------------
// Pool blocks

struct TCandidate {
  std::string grades;
  std::string solution;
  std::vector<std::string> rows;
  int crates = 0;
  int pushes = 0;
  int moves = 0;
  std::size_t explored = 0;
  double difficulty = 0;
};

// How hard a level is, for ordering: pushes and crates count, and the positions the solver had
// to explore show how much a player must see ahead.
double Difficulty(int crates, int pushes, std::size_t explored) {
  return pushes * (1.0 + 0.15 * crates) + 12.0 * std::log2(2.0 + static_cast<double>(explored));
}

void PrintBlock(std::ostream& out, const TCandidate& c) {
  out << "; " << c.grades << '\n' << "; solution " << c.solution << '\n';
  for (const auto& row : c.rows) out << row << '\n';
  out << '\n';
}

std::vector<TCandidate> ReadBlocks(std::istream& in) {
  std::vector<TCandidate> blocks;
  TCandidate current;
  std::string line;
  auto finish = [&] {
    if (!current.rows.empty()) blocks.push_back(current);
    current = TCandidate{};
  };
  while (std::getline(in, line)) {
    if (line.empty()) {
      finish();
    } else if (line.rfind("; solution ", 0) == 0) {
      current.solution = line.substr(11);
    } else if (line.rfind("; ", 0) == 0) {
      current.grades = line.substr(2);
      std::istringstream fields(current.grades);
      std::string field;
      while (fields >> field) {
        const auto eq = field.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = field.substr(0, eq);
        const std::string value = field.substr(eq + 1);
        if (name == "crates") current.crates = std::stoi(value);
        if (name == "pushes") current.pushes = std::stoi(value);
        if (name == "moves") current.moves = std::stoi(value);
        if (name == "explored") current.explored = std::stoull(value);
      }
    } else {
      current.rows.push_back(line);
    }
  }
  finish();
  for (auto& b : blocks) b.difficulty = Difficulty(b.crates, b.pushes, b.explored);
  return blocks;
}

// ---------------------------------------------------------------------------------------------
// Commands

int Generate(const std::vector<std::string>& args) {
  if (args.size() < 5) {
    return Fail(
        "usage: boxhall-levelgen generate SEED COUNT CRATES WIDTH HEIGHT [--states N] [--walls F] "
        "[--time S]");
  }
  const unsigned seed = static_cast<unsigned>(std::stoul(args[0]));
  const int count = std::stoi(args[1]);
  const int crates = std::stoi(args[2]);
  const int maxWidth = std::stoi(args[3]);
  const int maxHeight = std::stoi(args[4]);
  std::size_t maxStates = 400'000;
  double walls = 0.15;
  int minPushes = -1;
  bool clustered = false;
  TSolveOptions options;
  options.timeLimitSeconds = 4.0;
  for (std::size_t i = 5; i + 1 < args.size(); i += 2) {
    if (args[i] == "--states")
      maxStates = std::stoull(args[i + 1]);
    else if (args[i] == "--min-pushes")
      minPushes = std::stoi(args[i + 1]);
    else if (args[i] == "--clustered")
      clustered = std::stoi(args[i + 1]) != 0;
    else if (args[i] == "--walls")
      walls = std::stod(args[i + 1]);
    else if (args[i] == "--time")
      options.timeLimitSeconds = std::stod(args[i + 1]);
    else
      return Fail("unknown option " + args[i]);
  }
  std::mt19937 random(seed);
  int made = 0;
  // A fixed number of attempts, not one that grows with COUNT, so that a run for fewer levels
  // gives exactly the first levels of a longer run with the same seed.
  constexpr int kMaxAttempts = 100'000;
  for (int attempt = 0; made < count && attempt < kMaxAttempts; ++attempt) {
    const TRoom room = MakeRoom(random, maxWidth, maxHeight, walls);
    const int floor = CountFloor(room);
    if (floor < crates * 3 + 4 || !Connected(room)) continue;
    std::vector<int> cells;
    for (std::size_t i = 0; i < room.floor.size(); ++i) {
      if (room.floor[i]) cells.push_back(static_cast<int>(i));
    }
    std::shuffle(cells.begin(), cells.end(), random);
    std::vector<int> stores(cells.begin(), cells.begin() + crates);
    if (clustered) stores = NearestFloor(room, cells.front(), crates);
    TPuller puller(room, maxStates);
    const TPullResult pulled = puller.Run(stores, random);
    // Short levels teach nothing at this size; ask for some depth.
    if (pulled.pulls < (minPushes >= 0 ? minPushes : crates * 3)) continue;
    TCandidate candidate;
    candidate.rows = LevelRows(room, stores, pulled.crates, pulled.keeper);
    TProblem problem;
    std::string err;
    if (!boxhall::solver::ParseLevel(candidate.rows, problem, &err)) {
      std::cerr << "generated level rejected: " << err << '\n';
      continue;
    }
    const TSolveResult result = boxhall::solver::Solve(problem, options);
    if (result.status != TSolveStatus::Solved) continue;
    if (static_cast<std::size_t>(pulled.states) < maxStates && result.pushes != pulled.pulls) {
      // The complete backward search and the solver disagree: one of them is wrong.
      std::cerr << "push counts differ (backward " << pulled.pulls << ", solver " << result.pushes
                << ")\n";
      return 1;
    }
    char grades[256];
    std::snprintf(grades, sizeof grades,
                  "seed=%u crates=%d pushes=%d moves=%d explored=%zu pulled=%zu seconds=%.2f", seed,
                  crates, result.pushes, result.moves, result.statesExplored, pulled.states,
                  result.seconds);
    candidate.grades = grades;
    candidate.solution = result.solution;
    PrintBlock(std::cout, candidate);
    std::cout.flush();
    ++made;
  }
  return 0;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The level rows of every level of a collection file.
std::vector<std::vector<std::string>> CollectionRows(const boxhall::TCollectionFile& file) {
  std::vector<std::vector<std::string>> levels;
  for (std::size_t i = 0; i < file.LevelCount(); ++i) levels.push_back(file.LevelRows(i));
  return levels;
}

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Replaces the text of the first element `name` in `xml`; false when there is none.
bool ReplaceElementText(std::string& xml, const std::string& name, const std::string& text) {
  const std::string open = "<" + name + ">";
  const auto from = xml.find(open);
  const auto to = xml.find("</" + name + ">");
  if (from == std::string::npos || to == std::string::npos || to < from) return false;
  xml.replace(from + open.size(), to - from - open.size(), Escape(text));
  return true;
}

// Sets the collection's description in language `code` ("fr"): the text of its Description
// element of that lang, added after the plain Description when there is none yet.
bool SetDescriptionIn(std::string& xml, const std::string& code, const std::string& text) {
  const std::string open = "<Description lang=\"" + code + "\">";
  const std::string close = "</Description>";
  const auto from = xml.find(open);
  if (from != std::string::npos) {
    const auto to = xml.find(close, from);
    if (to == std::string::npos) return false;
    xml.replace(from + open.size(), to - from - open.size(), Escape(text));
    return true;
  }
  const auto plain = xml.find(close);
  if (plain == std::string::npos) return false;
  xml.insert(plain + close.size(), "\n  " + open + Escape(text) + close);
  return true;
}

void WriteLevel(std::ostream& xml, std::size_t id, const std::vector<std::string>& rows) {
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.size());
  xml << "    <Level Id=\"" << id << "\" Width=\"" << width << "\" Height=\"" << rows.size()
      << "\">\n";
  for (const auto& row : rows) xml << "      <L>" << row << "</L>\n";
  xml << "    </Level>\n";
}

int Assemble(const std::vector<std::string>& args) {
  std::vector<std::string> pools;
  std::size_t count = 0;
  std::string title, description, out, solutionsPath;
  std::vector<std::pair<std::string, std::string>> descriptionsIn;
  bool append = false;
  bool hardest = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (args[i] == "--append")
      append = true;
    else if (args[i] == "--hardest")
      hardest = true;
    else if (args[i] == "--count")
      count = std::stoul(value());
    else if (args[i] == "--title")
      title = value();
    else if (args[i] == "--description")
      description = value();
    else if (args[i] == "--description-in" && i + 2 < args.size()) {
      descriptionsIn.emplace_back(args[i + 1], args[i + 2]);
      i += 2;
    } else if (args[i] == "--out")
      out = value();
    else if (args[i] == "--solutions")
      solutionsPath = value();
    else
      pools.push_back(args[i]);
  }
  if (pools.empty() || count == 0 || out.empty() || solutionsPath.empty()) {
    return Fail(
        "usage: boxhall-levelgen assemble POOL... --count N --title T --description D "
        "--out FILE --solutions FILE [--append] [--hardest]");
  }
  std::vector<TCandidate> all;
  std::set<std::string> seen;
  // What is already there when appending: the collection's text, its levels and solutions.
  std::string oldXml;
  std::vector<std::string> oldSolutions;
  std::size_t oldLevels = 0;
  if (append) {
    boxhall::TCollectionFile file;
    std::string err;
    if (!file.Load(out, &err)) return Fail(err);
    for (const auto& rows : CollectionRows(file)) {
      seen.insert(CanonicalForm(rows));
      ++oldLevels;
    }
    std::ifstream in(solutionsPath);
    if (!in) return Fail(solutionsPath + ": cannot be read");
    for (std::string line; std::getline(in, line);) oldSolutions.push_back(line);
    if (oldSolutions.size() != oldLevels) {
      return Fail(solutionsPath + ": " + std::to_string(oldSolutions.size()) + " solutions for " +
                  std::to_string(oldLevels) + " levels in " + out);
    }
    if (!ReadText(out, oldXml)) return Fail(out + ": cannot be read");
    if (!title.empty() && !ReplaceElementText(oldXml, "Title", title)) {
      return Fail(out + ": has no Title");
    }
    if (!description.empty() && !ReplaceElementText(oldXml, "Description", description)) {
      return Fail(out + ": has no Description");
    }
  }
  for (const auto& pool : pools) {
    std::ifstream in(pool);
    if (!in) return Fail(pool + ": cannot be read");
    for (auto& c : ReadBlocks(in)) {
      if (seen.insert(CanonicalForm(c.rows)).second) all.push_back(std::move(c));
    }
  }
  if (all.size() < count) {
    return Fail("only " + std::to_string(all.size()) + " different levels for " +
                std::to_string(count));
  }
  std::sort(all.begin(), all.end(),
            [](const TCandidate& a, const TCandidate& b) { return a.difficulty < b.difficulty; });
  // Evenly spaced over the range of difficulty, the easiest and the hardest included; or the
  // hardest only, for the top of a collection.
  if (hardest) all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(count));
  std::vector<TCandidate> chosen;
  const double lo = all.front().difficulty;
  const double hi = all.back().difficulty;
  std::vector<std::uint8_t> taken(all.size(), 0);
  for (std::size_t k = 0; k < count; ++k) {
    const double want = count == 1 ? lo : lo + (hi - lo) * static_cast<double>(k) / (count - 1);
    std::size_t best = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (taken[i]) continue;
      if (best == all.size() ||
          std::abs(all[i].difficulty - want) < std::abs(all[best].difficulty - want))
        best = i;
    }
    taken[best] = 1;
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (taken[i]) chosen.push_back(all[i]);
  }
  std::ostringstream levels;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    WriteLevel(levels, oldLevels + i + 1, chosen[i].rows);
  }
  const std::string closing = "  </LevelCollection>";
  std::string xmlText;
  if (append) {
    const auto at = oldXml.rfind(closing);
    if (at == std::string::npos) return Fail(out + ": has no end of LevelCollection");
    xmlText = oldXml.insert(at, levels.str());
  } else {
    xmlText = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BoxhallLevels>\n  <Title>" +
              Escape(title) + "</Title>\n  <Description>" + Escape(description) +
              "</Description>\n  <Email>team@boxhall.example</Email>\n" +
              "  <LevelCollection Copyright=\"Boxhall team\">\n" + levels.str() + closing +
              "\n</BoxhallLevels>\n";
  }
  for (const auto& [code, text] : descriptionsIn) {
    if (!SetDescriptionIn(xmlText, code, text)) return Fail(out + ": has no Description");
  }
  std::ofstream xml(out, std::ios::binary);
  xml << xmlText;
  std::ofstream solutions(solutionsPath);
  for (const auto& line : oldSolutions) solutions << line << '\n';
  for (const auto& c : chosen) solutions << c.solution << '\n';
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    std::cout << oldLevels + i + 1 << ": " << chosen[i].grades << '\n';
  }
  return 0;
}

int Grade(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("usage: boxhall-levelgen grade COLLECTION [--time SECONDS]");
  TSolveOptions options;
  if (args.size() == 3 && args[1] == "--time") options.timeLimitSeconds = std::stod(args[2]);
  boxhall::TCollectionFile file;
  std::string err;
  if (!file.Load(args[0], &err)) return Fail(err);
  int level = 0;
  int failures = 0;
  double slowest = 0;
  for (const auto& rows : CollectionRows(file)) {
    ++level;
    TProblem problem;
    if (!boxhall::solver::ParseLevel(rows, problem, &err)) {
      std::cout << level << ": " << err << '\n';
      ++failures;
      continue;
    }
    const TSolveResult result = boxhall::solver::Solve(problem, options);
    slowest = std::max(slowest, result.seconds);
    if (result.status != TSolveStatus::Solved) {
      std::cout << level << ": not solved (" << result.statesExplored << " positions, "
                << result.seconds << " s)\n";
      ++failures;
      continue;
    }
    std::printf("%d: crates=%zu pushes=%d moves=%d explored=%zu seconds=%.3f\n", level,
                problem.crates.size(), result.pushes, result.moves, result.statesExplored,
                result.seconds);
  }
  std::printf("%d levels, %d not solved, slowest %.3f s\n", level, failures, slowest);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "generate") return Generate(args);
    if (command == "assemble") return Assemble(args);
    if (command == "grade") return Grade(args);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return Fail("usage: boxhall-levelgen generate|assemble|grade ... (see the top of levelgen.cc)");
}
