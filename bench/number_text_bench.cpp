// Number text against the standard conversions, on the same inputs. Every iteration converts the
// whole input set, and items_per_second counts conversions, so 1e9 / items_per_second is the time
// of one conversion in nanoseconds.

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/number_inputs.h"
#include "number_text/number_text.h"

namespace {

using bench::DecimalTexts;
using bench::IntegerTexts;
using bench::MixedDoubles;

constexpr std::size_t kTextCapacity = 64;

void CountItems(benchmark::State& state, std::size_t perIteration) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(perIteration));
}

// Times `convert` on every input, the whole set once per iteration. `convert` keeps what it makes
// from being optimised away.
template <class Inputs, class Convert>
void ConvertEach(benchmark::State& state, const Inputs& inputs, Convert convert) {
  for (auto _ : state) {
    for (const auto& input : inputs) {
      convert(input);
    }
  }
  CountItems(state, inputs.size());
}

// --- Formatting -------------------------------------------------------------------------------

// Keeps a formatted text and the memory it was written to.
void Keep(const char* text) {
  benchmark::DoNotOptimize(text);
  benchmark::ClobberMemory();
}

void format_general_5(benchmark::State& state) {
  ConvertEach(state, MixedDoubles(),
              [](double value) { Keep(number_text::FormatGeneral(value, 5, 3).data()); });
}

// The C library's formatting of every value with `format` ("%.5G" and the like).
void SnprintfEach(benchmark::State& state, const char* format) {
  std::array<char, kTextCapacity> buffer;
  ConvertEach(state, MixedDoubles(), [&buffer, format](double value) {
    const int length = std::snprintf(buffer.data(), buffer.size(), format, value);
    benchmark::DoNotOptimize(length);
    Keep(buffer.data());
  });
}

void snprintf_5g(benchmark::State& state) { SnprintfEach(state, "%.5G"); }

void float_text(benchmark::State& state) {
  ConvertEach(state, MixedDoubles(),
              [](double value) { Keep(number_text::FloatText(value).data()); });
}

void snprintf_15g(benchmark::State& state) { SnprintfEach(state, "%.15G"); }

void to_chars_shortest(benchmark::State& state) {
  std::array<char, kTextCapacity> buffer;
  ConvertEach(state, MixedDoubles(), [&buffer](double value) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    benchmark::DoNotOptimize(result.ptr);
    Keep(buffer.data());
  });
}

// --- Reading decimals -------------------------------------------------------------------------

// How many texts a reader gives another double than std::from_chars (correctly rounded) for;
// reported as a counter, so a fast but wrong reader shows.
template <class Reader>
double CountDifferences(Reader read) {
  std::size_t differences = 0;
  for (const std::string& text : DecimalTexts()) {
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const double got = read(text);
    if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected)) {
      ++differences;
    }
  }
  return static_cast<double>(differences);
}

double ReadParseDecimal(const std::string& text) {
  return number_text::ParseDecimal(text).value_or(-1);
}
double ReadStrtod(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

void parse_decimal(benchmark::State& state) {
  ConvertEach(state, DecimalTexts(), [](const std::string& text) {
    const std::optional<double> value = number_text::ParseDecimal(text);
    benchmark::DoNotOptimize(value);
  });
  state.counters["differ"] = CountDifferences(ReadParseDecimal);
}

void strtod(benchmark::State& state) {
  ConvertEach(state, DecimalTexts(), [](const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(end);
  });
  state.counters["differ"] = CountDifferences(ReadStrtod);
}

void from_chars(benchmark::State& state) {
  ConvertEach(state, DecimalTexts(), [](const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(result.ptr);
  });
}

// --- Reading integers -------------------------------------------------------------------------

void parse_integer(benchmark::State& state) {
  ConvertEach(state, IntegerTexts(), [](const std::string& text) {
    const std::optional<std::int32_t> value = number_text::ParseInteger(text);
    benchmark::DoNotOptimize(value);
  });
}

void strtol(benchmark::State& state) {
  ConvertEach(state, IntegerTexts(), [](const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(end);
  });
}

BENCHMARK(format_general_5);
BENCHMARK(snprintf_5g);
BENCHMARK(float_text);
BENCHMARK(snprintf_15g);
BENCHMARK(to_chars_shortest);
BENCHMARK(parse_decimal);
BENCHMARK(strtod);
BENCHMARK(from_chars);
BENCHMARK(parse_integer);
BENCHMARK(strtol);

}  // namespace
