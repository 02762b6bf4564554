// The board's rules against the literal transcription of the path search: one search for a
// joinable pair, the pair count on a full board and over a whole game, one ensure round and a
// whole match cycle (apply, rearrange, ensure, saved-board string; no file write).

#include "board/ReferencePathSearch.hpp"

#include "board/BoardRules.hpp"
#include "board/SavedBoard.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

TileGrid fullBoard() {
    BoardRules rules;
    BoardRules::Generator generator(20240617);
    rules.deal({}, generator);
    rules.ensure(generator);
    return rules.grid();
}

// One game played by always matching the hint's pair: the board before each match and the pair.
struct Step {
    TileGrid before;
    BoardRules::Pair pair;
};

std::vector<Step> wholeGame(int mode) {
    BoardRules rules;
    BoardRules::Generator generator(4242);
    rules.deal({}, generator);
    rules.ensure(generator);
    std::vector<Step> steps;
    while (rules.remaining() > 0) {
        const auto pair = rules.hint();
        steps.push_back({rules.grid(), *pair});
        rules.applyMatch(pair->first, pair->second);
        if (rules.remaining() == 0) break;
        rules.rearrange(mode);
        rules.ensure(generator);
    }
    return steps;
}

void BM_Find(benchmark::State& state) {
    BoardRules rules(fullBoard());
    const auto pair = *rules.hint();
    for (auto _ : state) {
        rules.restore(rules.grid());  // the occupancy summaries are rebuilt on every search
        benchmark::DoNotOptimize(rules.find(pair.first, pair.second));
    }
}
BENCHMARK(BM_Find);

void BM_ReferenceFind(benchmark::State& state) {
    const TileGrid grid = fullBoard();
    const auto pair = *BoardRules(grid).hint();
    const reference::ReferencePathSearch literal(grid);
    for (auto _ : state) benchmark::DoNotOptimize(literal.find(pair.first, pair.second));
}
BENCHMARK(BM_ReferenceFind);

void BM_CountFullBoard(benchmark::State& state) {
    const TileGrid grid = fullBoard();
    BoardRules rules;
    for (auto _ : state) {
        rules.restore(grid);
        benchmark::DoNotOptimize(rules.count());
    }
}
BENCHMARK(BM_CountFullBoard);

void BM_ReferenceCountFullBoard(benchmark::State& state) {
    const TileGrid grid = fullBoard();
    const reference::ReferencePathSearch literal(grid);
    for (auto _ : state) benchmark::DoNotOptimize(literal.count());
}
BENCHMARK(BM_ReferenceCountFullBoard);

// Averaged over every board of a game (mode 1), one count per board.
void BM_CountOverGame(benchmark::State& state) {
    const std::vector<Step> steps = wholeGame(1);
    BoardRules rules;
    std::size_t i = 0;
    for (auto _ : state) {
        rules.restore(steps[i].before);
        benchmark::DoNotOptimize(rules.count());
        i = (i + 1) % steps.size();
    }
}
BENCHMARK(BM_CountOverGame);

void BM_ReferenceCountOverGame(benchmark::State& state) {
    const std::vector<Step> steps = wholeGame(1);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference::ReferencePathSearch(steps[i].before).count());
        i = (i + 1) % steps.size();
    }
}
BENCHMARK(BM_ReferenceCountOverGame);

// One round of the ensure loop on a full board: the count, the odd-tile removal, the reshuffle.
void BM_EnsureRound(benchmark::State& state) {
    const TileGrid grid = fullBoard();
    BoardRules rules;
    BoardRules::Generator generator(99);
    for (auto _ : state) {
        rules.restore(grid);
        benchmark::DoNotOptimize(rules.count());
        benchmark::DoNotOptimize(rules.deleteCharacter());
        rules.shuffle(generator);
    }
}
BENCHMARK(BM_EnsureRound);

// A whole match cycle, averaged over a game in the given rearrangement mode.
void BM_MatchCycle(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const std::vector<Step> steps = wholeGame(mode);
    BoardRules rules;
    BoardRules::Generator generator(7);
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rules.restore(steps[i].before);
        state.ResumeTiming();
        rules.applyMatch(steps[i].pair.first, steps[i].pair.second);
        if (rules.remaining() > 0) {
            rules.rearrange(mode);
            rules.ensure(generator);
            benchmark::DoNotOptimize(SavedBoard::encode(rules.grid()));
        }
        i = (i + 1) % steps.size();
    }
}
BENCHMARK(BM_MatchCycle)->DenseRange(0, 6);

}  // namespace
