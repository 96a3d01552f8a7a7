# A thin front for the CMake presets. PRESET is release or asan.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: all setup play test bench soak monkey fuzz gallery format

all: $(BUILD)/build.ninja
	@cmake --build --preset $(PRESET) -j $(JOBS)

$(BUILD)/build.ninja:
	@cmake --preset $(PRESET) --log-level=WARNING

setup:
	@tools/setup.sh

play: setup
	@$(MAKE) --no-print-directory all
	@$(BUILD)/pellor

test: setup
	@$(MAKE) --no-print-directory all
	@ctest --preset $(PRESET) -j $(JOBS)

bench: all
	@cmake --build --preset $(PRESET) -j $(JOBS) --target pellor-bench
	@$(BUILD)/pellor-bench
	@tools/counted_shading.sh $(BUILD)/pellor-drive

# One player's whole life, past the last level; then KILLS sudden deaths.
soak: setup all
	@tools/soak.sh $(BUILD)/pellor-drive
	@tools/kills.sh $(BUILD)/pellor-drive $(KILLS)

# Random play, INPUTS in all over PROCESSES processes, with the network and services failing: make monkey PRESET=asan
monkey: all
	@tools/monkey.sh $(BUILD)/pellor-drive $(or $(INPUTS),1000000) $(or $(PROCESSES),5)

# Each reader of saved or downloaded data under libFuzzer, FUZZ_SECONDS each, all at once. Needs clang.
FUZZ_SECONDS ?= 600
fuzz:
	@tools/setup.sh fuzz
	@cmake --preset fuzz --log-level=WARNING
	@cmake --build --preset fuzz -j $(JOBS)
	@tools/fuzz.sh build/fuzz $(FUZZ_SECONDS)

# make gallery LANGUAGE_NAME=German SIZE=1080x2520
gallery: setup all
	@tools/gallery.sh $(BUILD)/pellor-drive $(or $(LANGUAGE_NAME),English) $(or $(SIZE),1080x1920)

format:
	@git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs -P $(JOBS) -n 40 clang-format -i
