// One fuzzer for each reader: FUZZ_ENTRY names the entry it feeds.
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/entries.h"
#include "platform/time/clock.h"

// The readers run without the platform; a fixed day keeps every run alike.
pellor::Clock& pellor::Clock::Instance() {
  static Clock clock(DateTime(2026, 3, 5));
  return clock;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Refusals are logged as errors, and printing them would be most of the time.
  pellor::Log::SetPrintLevel(pellor::LogLevel::Fatal);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  try {
    pellor::FuzzEntries::FUZZ_ENTRY({reinterpret_cast<const char*>(data), size});
  } catch (const pellor::FuzzEntries::ReadFault& fault) {
    std::fprintf(stderr, "%s\n", fault.what());
    std::abort();
  }
  return 0;
}
