// Whether taking in text costs time in proportion to its length, however long its lines are: 16 MB in one line must
// take no more than a small factor of the same bytes in short lines. Two ways are measured: a string grown a byte at a
// time, as the XML reader grows its tokens, and a text file, which appends its buffer to a line in runs up to the line
// end.

#include "io/memory-stream.h"
#include "io/text-file.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int64_t TOTAL = 16 * 1024 * 1024;
constexpr int64_t SHORT_LINE = 80;

/// 16 MB appended a byte at a time, in lines of the given length, each begun afresh as a reader begins a token.
void appendBytes(benchmark::State& state)
{
    const auto line_length = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        simple_string line;
        for (int64_t i = 0; i < TOTAL; ++i) {
            if (line.length() == line_length) {
                line.clear();
            }
            line += 'x';
        }
        benchmark::DoNotOptimize(line.data());
    }
    state.SetBytesProcessed(state.iterations() * TOTAL);
}

/// 16 MB of a text file in memory, in lines of the given length with their line feed, read line by line.
void readLines(benchmark::State& state)
{
    const auto line_length = static_cast<size_t>(state.range(0));
    simple_string content;
    content.reserve(TOTAL);
    while (content.length() < TOTAL) {
        content.append(line_length - 1, 'x');
        content += '\n';
    }
    MemoryStream stream(content);
    for (auto _ : state) {
        stream.setPos(0);
        TextFile file(stream);
        int64_t lines = 0;
        for (simple_string line; file.readLine(line);) {
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * TOTAL);
}

BENCHMARK(appendBytes)->ArgName("line_length")->Arg(SHORT_LINE)->Arg(TOTAL)->Unit(benchmark::kMillisecond);
BENCHMARK(readLines)->ArgName("line_length")->Arg(SHORT_LINE)->Arg(TOTAL)->Unit(benchmark::kMillisecond);

} // namespace
