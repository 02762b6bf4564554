#pragma once

#include "board/CellState.hpp"
#include "board/GridPath.hpp"
#include "board/PathIndex.hpp"
#include "board/Square.hpp"
#include "board/TileGrid.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The rules of the board over a plain grid of picture ids and states: dealing, the path search,
// counting joinable pairs, the rearrangement modes, odd-tile removal, the single-cycle reshuffle,
// the loop that keeps the board solvable, the hint's pair and the one-picture clear. Nothing here
// knows the engine: the `Board` node reflects this grid on its `Cell` nodes.
//
// Tiles move only as contents: a swap exchanges the id and the state of two squares, so an
// emptied square keeps the id it last had and carries it along. `remaining()` is always the
// number of occupied inner squares.
class BoardRules {
 public:
  // The minimal-standard generator (multiplier 48271, modulus 2^31 - 1) of dealing and shuffling.
  using Generator = std::minstd_rand;

  struct Pair {
    Square first;
    Square second;
  };
  // The first joinable pairs found by `count`, in the order of the occupied list.
  struct PairLog {
    static constexpr int Capacity = 10;
    std::array<Pair, Capacity> pairs{};
    int size = 0;
  };

  // Rearrangement modes 0 to 6; any other value leaves the board as it is.
  static constexpr int RearrangeModes = 7;

  BoardRules() = default;
  explicit BoardRules(const TileGrid& grid) { restore(grid); }

  // The pictures 1 to 34, four of each, in ascending order.
  static std::vector<int> defaultPictures();
  // Seed of the generator from a clock reading in microseconds: its low 32 bits modulo 2^31 - 1,
  // and 1 instead of 0.
  static Generator::result_type seedFromMicroseconds(std::uint64_t micros);

  const TileGrid& grid() const { return grid_; }
  int id(Square s) const { return grid_.id(s); }
  CellState state(Square s) const { return grid_.state(s); }
  bool occupied(Square s) const { return grid_.occupied(s); }
  int remaining() const { return remaining_; }
  // The occupied inner squares in row-major order.
  std::vector<Square> occupiedSquares() const;

  // A fresh board: the list shuffled forward with `generator`, its first 136 entries given to the
  // inner squares in row-major order. A list shorter than 136 is replaced by the default list;
  // the answer is false then.
  bool deal(std::vector<int> pictures, Generator& generator);
  // Takes the inner squares of `grid` (the ring is kept empty).
  void restore(const TileGrid& grid);
  // Sets one square's state (the id stays). Inner squares only.
  void setState(Square s, CellState state);
  // Places a picture and a state on an inner square.
  void setTile(Square s, int id, CellState state);
  // Exchanges the contents (id and state) of two squares.
  void swap(Square a, Square b);

  // The path that joins a and b, or the empty path: empty also when the pictures differ, when a
  // square is empty or off the inner grid, or when a and b are the same square.
  GridPath find(Square a, Square b) const;
  // The number of joinable pairs of tiles; 1 when no tile is left. With `firstPairs`, the first
  // ten pairs (j < k over the occupied list, j first) are recorded.
  int count(PairLog* firstPairs = nullptr) const;
  // The first joinable pair (j < k over the occupied list, j first), if any.
  std::optional<Pair> hint() const;

  // Packs the tiles of every line toward the mode's target end, keeping their order.
  void rearrange(int mode);
  // Empties the first tile of every picture that has an odd number of tiles; answers how many.
  int deleteCharacter();
  // A uniformly random single-cycle permutation of the tiles: with two or more tiles every tile
  // changes square. Empty squares stay where they are.
  void shuffle(Generator& generator);
  // Told of the steps of `ensure` as they happen: the board node writes its log lines, saves
  // and schedules around them.
  class EnsureObserver {
   public:
    virtual ~EnsureObserver() = default;
    // Whether the counts gather their first pairs (for a log).
    virtual bool wantsFirstPairs() const { return false; }
    virtual void counting() {}
    // The pairs counted, and the first pairs gathered (none unless asked).
    virtual void counted(int /*pairs*/, const PairLog& /*firstPairs*/) {}
    // The odd tiles have been removed; the reshuffle comes next.
    virtual void shuffling() {}
    virtual void shuffled() {}
  };

  // While no pair is joinable: odd-tile removal, then a reshuffle. Answers the rounds run.
  int ensure(Generator& generator, EnsureObserver* observer = nullptr);

  // The picture of the occupied square `value mod n` (n occupied squares), or the id of square
  // (1, 1) when no tile is left.
  int randomId(unsigned value) const;
  // Both tiles of a match leave the board. Refused (false) unless a and b are two distinct
  // occupied inner squares.
  bool applyMatch(Square a, Square b);
  // Empties every occupied square that holds `id`; answers how many.
  int removePicture(int id);
  // Every selected square goes back to normal; answers how many.
  int dropSelection();

 private:
  using SquareList = std::array<std::int16_t, TileGrid::InnerSquares>;
  int collectOccupied(SquareList& out) const;
  const PathIndex& index() const;

  TileGrid grid_;
  int remaining_ = 0;
  mutable PathIndex index_;
  mutable bool indexStale_ = true;
};
