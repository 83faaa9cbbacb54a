// The main function of the benchmark programs: the decimal separator '.', the fixed inputs built
// before the first timing, then the benchmarks the command line names.

#include <benchmark/benchmark.h>

#include "bench/number_inputs.h"
#include "number_text/decimal_separator.h"

int main(int argc, char** argv) {
  number_text::SetDecimalSeparator('.');
  bench::DecimalTexts();
  bench::IntegerTexts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
