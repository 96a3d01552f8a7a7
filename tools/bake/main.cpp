/*
 * Bakes from the command line: faults that the bake returns and an exception that cuts it short
 * are gathered and printed alike, and either makes the exit status a failure.
 */
#include <fmt/format.h>

#include "bake/stages.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "Usage: pellor-bake CHECKOUT OUTPUT CACHE\nBakes CHECKOUT/assets into OUTPUT.\n");
    return EXIT_FAILURE;
  }
  std::vector<std::string> faults;
  try {
    pellor::bake::Workshop workshop(argv[1], argv[2], argv[3]);
    faults = pellor::bake::BakeAll(workshop);
  } catch (const std::exception& failure) {
    faults.emplace_back(failure.what());
  }
  for (const std::string& fault : faults) fmt::print(stderr, "bake error: {}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
