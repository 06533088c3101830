// Undo and redo of a change to every one of the 110 channels, with a full
// history behind it.  Run: build/bin/quorlin-bench-undo (scripts/bench-undo
// checks the times against their budget).

#include <benchmark/benchmark.h>

#include <string>

#include "common/doc_fixture.h"
#include "radio/undo.h"

namespace {

FT50DATAFILE AllChannels(long baseKHz) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < GetNumMemChans(&doc); ++i) Program(doc, i, {.rxKHz = baseKHz + 5 * i, .tag = "CH"});
  return doc;
}

// A history of kUndoDepth steps whose last changes all 110 channels.
struct Fixture {
  UndoHistory history;
  FT50DATAFILE doc = AllChannels(144000);
  int dirty = 0;
  Fixture() {
    history.Reset(0);
    for (std::size_t i = 1; i < kUndoDepth; ++i) {
      FT50DATAFILE next = doc;
      Program(next, 0, {.rxKHz = 146000 + 5 * static_cast<long>(i)});
      history.Record("Step " + std::to_string(i), doc, next);
      doc = next;
    }
    const FT50DATAFILE all = AllChannels(430000);
    history.Record("Channel list changes", doc, all);
    doc = all;
  }
};

void BM_UndoAllChannels(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.history.Undo(f.doc, f.dirty);
    benchmark::DoNotOptimize(f.doc);
    state.PauseTiming();
    f.history.Redo(f.doc, f.dirty);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoAllChannels)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoAllChannels(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.history.Undo(f.doc, f.dirty);
    f.history.Redo(f.doc, f.dirty);
    benchmark::DoNotOptimize(f.doc);
  }
}
BENCHMARK(BM_UndoRedoAllChannels)->Unit(benchmark::kMicrosecond);

// Recording the change, as each command does before its step is undone.
void BM_RecordAllChannels(benchmark::State& state) {
  Fixture f;
  const FT50DATAFILE other = AllChannels(145000);
  for (auto _ : state) {
    f.history.Record("Channel list changes", f.doc, other);
    benchmark::DoNotOptimize(f.history);
  }
}
BENCHMARK(BM_RecordAllChannels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
