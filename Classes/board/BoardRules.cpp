#include "board/BoardRules.hpp"

#include <algorithm>
#include <utility>

namespace {

// One compaction run: squares along a line, from the target end to the far end. `first` is the
// row (column modes) or column (row modes) of the target end.
struct Run {
  int first;
  int step;
  int length;
};

// How each rearrangement mode compacts: along the columns 1..17 or the rows 1..8, and the runs of
// one line (modes 5 and 6 split a row into columns 1..8 and 9..17, left part first).
struct RearrangeMode {
  bool columns;
  int runs;
  std::array<Run, 2> run;
};

constexpr std::array<RearrangeMode, BoardRules::RearrangeModes> kModes = {{
    {false, 0, {}},                           // 0: none
    {true, 1, {{{1, +1, 8}}}},                // 1: down to row 1
    {true, 1, {{{8, -1, 8}}}},                // 2: up to row 8
    {false, 1, {{{1, +1, 17}}}},              // 3: left to column 1
    {false, 1, {{{17, -1, 17}}}},             // 4: right to column 17
    {false, 2, {{{1, +1, 8}, {17, -1, 9}}}},  // 5: outward
    {false, 2, {{{8, -1, 8}, {9, +1, 9}}}},   // 6: inward
}};

// A small open-addressing map from picture id to a dense group number, for the counts per
// picture. There are at most 136 tiles, so 256 slots keep the probes short. A slot's key is only
// read once its group is set, so the keys need no clearing.
class PictureGroups {
 public:
  PictureGroups() { group_.fill(-1); }

  int groupOf(int id) {
    unsigned slot = (static_cast<unsigned>(id) * 2654435761u) >> 24;
    while (true) {
      if (group_[slot] < 0) {
        keys_[slot] = id;
        group_[slot] = static_cast<std::int16_t>(groups_++);
        return group_[slot];
      }
      if (keys_[slot] == id) return group_[slot];
      slot = (slot + 1) & 255u;
    }
  }
  int groups() const { return groups_; }

 private:
  std::array<int, 256> keys_;
  std::array<std::int16_t, 256> group_;
  int groups_ = 0;
};

// The first joinable pairs in the order of the occupied list (j first, then k), gathered while
// the count walks the pairs picture by picture: the keys j * 136 + k of the smallest pairs seen.
class FirstPairs {
 public:
  void offer(int j, int k) {
    const int key = j * TileGrid::InnerSquares + k;
    if (size_ == BoardRules::PairLog::Capacity && key >= keys_[size_ - 1]) return;
    int at = size_ < BoardRules::PairLog::Capacity ? size_++ : size_ - 1;
    for (; at > 0 && keys_[at - 1] > key; --at) keys_[at] = keys_[at - 1];
    keys_[at] = key;
  }
  int size() const { return size_; }
  int first(int i) const { return keys_[i] / TileGrid::InnerSquares; }
  int second(int i) const { return keys_[i] % TileGrid::InnerSquares; }

 private:
  std::array<int, BoardRules::PairLog::Capacity> keys_{};
  int size_ = 0;
};

// A uniform index in [0, n) from the generator, by rejection, so that a seed gives the same board
// with any standard library. The generator's values are 1 .. 2^31 - 2.
int drawIndex(BoardRules::Generator& generator, int n) {
  constexpr std::uint32_t values = BoardRules::Generator::max() - BoardRules::Generator::min() + 1;
  const std::uint32_t limit = values - values % static_cast<std::uint32_t>(n);
  std::uint32_t v;
  do {
    v = static_cast<std::uint32_t>(generator() - BoardRules::Generator::min());
  } while (v >= limit);
  return static_cast<int>(v % static_cast<std::uint32_t>(n));
}

}  // namespace

std::vector<int> BoardRules::defaultPictures() {
  std::vector<int> pictures;
  pictures.reserve(TileGrid::InnerSquares);
  for (int id = 1; id <= 34; ++id)
    for (int k = 0; k < 4; ++k) pictures.push_back(id);
  return pictures;
}

BoardRules::Generator::result_type BoardRules::seedFromMicroseconds(std::uint64_t micros) {
  const auto seed = static_cast<Generator::result_type>((micros & 0xffffffffu) % 2147483647u);
  return seed == 0 ? 1 : seed;
}

std::vector<Square> BoardRules::occupiedSquares() const {
  SquareList list;
  const int n = collectOccupied(list);
  std::vector<Square> squares;
  squares.reserve(n);
  for (int i = 0; i < n; ++i) squares.push_back(TileGrid::square(list[i]));
  return squares;
}

int BoardRules::collectOccupied(SquareList& out) const {
  int n = 0;
  for (int r = TileGrid::FirstRow; r <= TileGrid::LastRow; ++r)
    for (int c = TileGrid::FirstColumn; c <= TileGrid::LastColumn; ++c) {
      const int i = TileGrid::index({r, c});
      if (grid_.states[i] != CellState::Empty) out[n++] = static_cast<std::int16_t>(i);
    }
  return n;
}

const PathIndex& BoardRules::index() const {
  if (indexStale_) {
    index_.rebuild(grid_);
    indexStale_ = false;
  }
  return index_;
}

bool BoardRules::deal(std::vector<int> pictures, Generator& generator) {
  const bool ownList = pictures.size() >= TileGrid::InnerSquares;
  if (!ownList) pictures = defaultPictures();
  // Forward Fisher-Yates over the whole list.
  const int n = static_cast<int>(pictures.size());
  for (int k = 0; k + 1 < n; ++k) {
    const int j = k + drawIndex(generator, n - k);
    if (j != k) std::swap(pictures[k], pictures[j]);
  }
  grid_ = TileGrid();
  for (int i = 0; i < TileGrid::InnerSquares; ++i) {
    const int at = TileGrid::index(TileGrid::innerSquare(i));
    grid_.ids[at] = pictures[i];
    grid_.states[at] = CellState::Normal;
  }
  remaining_ = TileGrid::InnerSquares;
  indexStale_ = true;
  return ownList;
}

void BoardRules::restore(const TileGrid& grid) {
  const TileGrid from = grid;  // `grid` may be this board's own
  grid_ = TileGrid();
  remaining_ = 0;
  for (int r = TileGrid::FirstRow; r <= TileGrid::LastRow; ++r)
    for (int c = TileGrid::FirstColumn; c <= TileGrid::LastColumn; ++c) {
      const int at = TileGrid::index({r, c});
      grid_.ids[at] = from.ids[at];
      grid_.states[at] = from.states[at];
      remaining_ += from.states[at] != CellState::Empty;
    }
  indexStale_ = true;
}

void BoardRules::setState(Square s, CellState state) {
  if (!TileGrid::isInner(s)) return;
  CellState& current = grid_.states[TileGrid::index(s)];
  const bool was = current != CellState::Empty;
  const bool now = state != CellState::Empty;
  current = state;
  if (was != now) {
    remaining_ += now ? 1 : -1;
    indexStale_ = true;
  }
}

void BoardRules::setTile(Square s, int id, CellState state) {
  if (!TileGrid::isInner(s)) return;
  grid_.ids[TileGrid::index(s)] = id;
  setState(s, state);
}

void BoardRules::swap(Square a, Square b) {
  const int ia = TileGrid::index(a);
  const int ib = TileGrid::index(b);
  if (ia == ib) return;
  if ((grid_.states[ia] == CellState::Empty) != (grid_.states[ib] == CellState::Empty)) indexStale_ = true;
  std::swap(grid_.ids[ia], grid_.ids[ib]);
  std::swap(grid_.states[ia], grid_.states[ib]);
}

GridPath BoardRules::find(Square a, Square b) const {
  if (a == b || !TileGrid::isInner(a) || !TileGrid::isInner(b)) return {};
  if (!grid_.occupied(a) || !grid_.occupied(b) || grid_.id(a) != grid_.id(b)) return {};
  return index().find(a, b);
}

int BoardRules::count(PairLog* firstPairs) const {
  if (firstPairs) firstPairs->size = 0;
  if (remaining_ < 1) return 1;
  const PathIndex& paths = index();
  SquareList occupied;
  const int n = collectOccupied(occupied);

  // Only tiles of one picture can join: sort the tiles into groups per picture (counting sort
  // over dense group numbers, which keeps the occupied list's order within a group) and test
  // the pairs within each group.
  PictureGroups groups;
  std::array<std::uint8_t, TileGrid::InnerSquares> groupOf;
  std::array<std::uint8_t, TileGrid::InnerSquares + 1> start{};
  for (int i = 0; i < n; ++i) {
    groupOf[i] = static_cast<std::uint8_t>(groups.groupOf(grid_.ids[occupied[i]]));
    ++start[groupOf[i] + 1];
  }
  const int g = groups.groups();
  for (int i = 0; i < g; ++i) start[i + 1] = static_cast<std::uint8_t>(start[i + 1] + start[i]);
  std::array<Square, TileGrid::InnerSquares> sorted;
  std::array<std::uint8_t, TileGrid::InnerSquares> position;  // in the occupied list
  std::array<std::uint8_t, TileGrid::InnerSquares> fill;
  std::copy(start.begin(), start.begin() + g, fill.begin());
  for (int i = 0; i < n; ++i) {
    const int at = fill[groupOf[i]]++;
    sorted[at] = TileGrid::square(occupied[i]);
    position[at] = static_cast<std::uint8_t>(i);
  }

  int pairs = 0;
  FirstPairs first;
  for (int i = 0; i < g; ++i)
    for (int j = start[i]; j < start[i + 1]; ++j)
      for (int k = j + 1; k < start[i + 1]; ++k)
        if (paths.joinable(sorted[j], sorted[k])) {
          ++pairs;
          if (firstPairs) first.offer(position[j], position[k]);
        }
  if (firstPairs) {
    firstPairs->size = first.size();
    for (int i = 0; i < first.size(); ++i)
      firstPairs->pairs[i] = {TileGrid::square(occupied[first.first(i)]), TileGrid::square(occupied[first.second(i)])};
  }
  return pairs;
}

std::optional<BoardRules::Pair> BoardRules::hint() const {
  const PathIndex& paths = index();
  SquareList occupied;
  const int n = collectOccupied(occupied);
  for (int j = 0; j < n; ++j)
    for (int k = j + 1; k < n; ++k)
      if (grid_.ids[occupied[j]] == grid_.ids[occupied[k]] &&
          paths.joinable(TileGrid::square(occupied[j]), TileGrid::square(occupied[k])))
        return Pair{TileGrid::square(occupied[j]), TileGrid::square(occupied[k])};
  return std::nullopt;
}

void BoardRules::rearrange(int mode) {
  if (mode < 1 || mode >= RearrangeModes) return;
  const RearrangeMode& m = kModes[mode];
  const int lines = m.columns ? TileGrid::InnerColumns : TileGrid::InnerRows;
  for (int line = 0; line < lines; ++line) {
    const int fixed = (m.columns ? TileGrid::FirstColumn : TileGrid::FirstRow) + line;
    for (int p = 0; p < m.runs; ++p) {
      const Run& run = m.run[p];
      auto at = [&](int i) {
        const int along = run.first + run.step * i;
        return m.columns ? Square{along, fixed} : Square{fixed, along};
      };
      int write = 0;
      for (int i = 0; i < run.length; ++i)
        if (grid_.occupied(at(i))) swap(at(i), at(write++));
    }
  }
}

int BoardRules::deleteCharacter() {
  SquareList occupied;
  const int n = collectOccupied(occupied);
  PictureGroups groups;
  std::array<std::uint8_t, TileGrid::InnerSquares> groupOf;
  std::array<std::uint8_t, TileGrid::InnerSquares> tiles{};
  for (int i = 0; i < n; ++i) {
    groupOf[i] = static_cast<std::uint8_t>(groups.groupOf(grid_.ids[occupied[i]]));
    ++tiles[groupOf[i]];
  }
  std::array<bool, TileGrid::InnerSquares> seen{};
  int removed = 0;
  for (int i = 0; i < n; ++i) {
    if (seen[groupOf[i]]) continue;
    seen[groupOf[i]] = true;
    if (tiles[groupOf[i]] % 2 == 1) {
      setState(TileGrid::square(occupied[i]), CellState::Empty);
      ++removed;
    }
  }
  return removed;
}

void BoardRules::shuffle(Generator& generator) {
  SquareList occupied;
  const int n = collectOccupied(occupied);
  // Sattolo's variant of Fisher-Yates: the partner is drawn from the entries before d only, which
  // yields a single cycle through all n entries.
  for (int d = n - 1; d >= 1; --d) {
    const int i = drawIndex(generator, d);
    swap(TileGrid::square(occupied[d]), TileGrid::square(occupied[i]));
  }
}

int BoardRules::ensure(Generator& generator, EnsureObserver* observer) {
  EnsureObserver silent;
  EnsureObserver& steps = observer ? *observer : silent;
  const bool gather = steps.wantsFirstPairs();
  int rounds = 0;
  PairLog first;
  while (true) {
    steps.counting();
    const int pairs = count(gather ? &first : nullptr);
    steps.counted(pairs, first);
    if (pairs != 0) return rounds;
    deleteCharacter();
    steps.shuffling();
    shuffle(generator);
    steps.shuffled();
    ++rounds;
  }
}

int BoardRules::randomId(unsigned value) const {
  SquareList occupied;
  const int n = collectOccupied(occupied);
  if (n == 0) return grid_.id({TileGrid::FirstRow, TileGrid::FirstColumn});
  return grid_.ids[occupied[value % static_cast<unsigned>(n)]];
}

bool BoardRules::applyMatch(Square a, Square b) {
  if (a == b || !TileGrid::isInner(a) || !TileGrid::isInner(b)) return false;
  if (!grid_.occupied(a) || !grid_.occupied(b)) return false;
  setState(a, CellState::Empty);
  setState(b, CellState::Empty);
  return true;
}

int BoardRules::removePicture(int id) {
  int removed = 0;
  for (int i = 0; i < TileGrid::InnerSquares; ++i) {
    const Square s = TileGrid::innerSquare(i);
    if (grid_.occupied(s) && grid_.id(s) == id) {
      setState(s, CellState::Empty);
      ++removed;
    }
  }
  return removed;
}

int BoardRules::dropSelection() {
  int dropped = 0;
  for (auto& state : grid_.states)
    if (state == CellState::Selected) {
      state = CellState::Normal;
      ++dropped;
    }
  return dropped;
}
