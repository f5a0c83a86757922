// Makes a player-data folder of a player who has finished the tutorial, for
// the scripts under bench/ that run the program itself (the window).
// Usage: bench_finished_tutorial DIR
#include <cstdio>
#include <exception>

#include "../FinishedTutorial.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_finished_tutorial DIR\n", stderr);
    return 2;
  }
  try {
    bench::StoreFinishedTutorial(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_finished_tutorial: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
