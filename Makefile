# The two commands: `make run` and `make test`. Each installs what is missing first: `make run` what
# building and running the program need, `make test` that and what the whole suite needs
# (scripts/install-deps.sh). Each build is a CMake preset (CMakePresets.json): dev in build/, asan in
# build-asan/, fuzz in build-fuzz/, and release (a packager's, without tests) in build-release/.
# Configuring prints one line of what was found and what was left out; `make test` configures with
# GLOSSARY_REQUIRE_TEST_TOOLS=ON, so that a tool its suite needs is an error there, not a dropped test.
BUILD_DIR         := build
ASAN_BUILD_DIR    := build-asan
RELEASE_BUILD_DIR := build-release
JOBS              ?= $(shell nproc)
CMAKE_FLAGS       ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DGLOSSARY_WERROR=ON
endif
# Configuring shows its warnings, its errors and its one-line summary (cmake/Summary.cmake), all on
# the standard error; its progress, on the standard output, is left out.
CONFIGURE := cmake --preset

.PHONY: program-path all deps deps-test build build-test program run test test-fast test-asan lint check-dev check-lint check-asan check-lint-asan bench check-content screenshots package fuzz storm clean

all: build

deps:
	@scripts/install-deps.sh run
deps-test:
	@scripts/install-deps.sh test

# The developer build with whatever it found (tests and benchmarks when their libraries are there).
build: deps
	@$(CONFIGURE) dev -DGLOSSARY_REQUIRE_TEST_TOOLS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset dev -j $(JOBS)

# The same build for the suite: every tool it needs must be there.
build-test: deps-test
	@$(CONFIGURE) dev -DGLOSSARY_REQUIRE_TEST_TOOLS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset dev -j $(JOBS)

# Only the program, in the developer build.
program: deps
	@$(CONFIGURE) dev -DGLOSSARY_REQUIRE_TEST_TOOLS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset dev --target glossaire -j $(JOBS)

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: run the program under Xvfb with: xvfb-run -a $(PROGRAM)"; exit 1; fi
	@$(PROGRAM)

# Where the build puts the program (a test checks that this is the file it builds).
PROGRAM = $(BUILD_DIR)/src/glossaire
program-path:
	@echo $(PROGRAM)

# Everything once: the suite, the lint, and the suite again under the sanitizers. After the ordinary
# build, two streams share the cores: the suite on that build (its desktop tests mostly wait on a window
# manager and a screen reader), and, niced so as not to hold those up, the lint then the sanitizer build
# and its suite. Each stream's output is printed whole when it ends.
test: build-test
	@$(MAKE) --no-print-directory -j2 --output-sync=recurse check-dev check-lint-asan

# The suite without the slow tests (the storm of random use, the desktop walks, the package built
# twice): the loop while working.
test-fast: build-test
	@ctest --preset fast -j $(JOBS)

# The suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps-test check-asan

# clang-format over every C++ file, then clang-tidy (the committed .clang-tidy) over the program's own
# sources: each fails when its tool is missing, fails or finds anything.
lint: build-test check-lint

# The streams of `make test`, without its set-up. NICE runs the builds and the lint at a lower priority.
NICE ?=
check-dev:
	@ctest --preset dev -j $(JOBS)
check-lint:
	@$(NICE) cmake --build --preset dev --target format-check
	@$(NICE) cmake --build --preset dev --target lint
check-asan:
	@$(CONFIGURE) asan -DGLOSSARY_REQUIRE_TEST_TOOLS=ON $(CMAKE_FLAGS) >/dev/null
	@$(NICE) cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)
check-lint-asan:
	@$(MAKE) --no-print-directory check-lint NICE="nice -n 10"
	@$(MAKE) --no-print-directory check-asan NICE="nice -n 10"

bench: build-test
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/glossary-bench
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/glossary-window-bench

check-content: build-test
	@$(BUILD_DIR)/tools/glossary-compiler check data/glossary.tsv
	@python3 tools/check-spelling.py data/glossary.tsv
	@python3 tools/check-twins.py data/glossary.tsv
	@python3 tools/check-consistency.py data/glossary.tsv

screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/glossary-screenshots docs

# The Debian package of the program, from the packager's build (the release preset) in
# $(RELEASE_BUILD_DIR)/. The same commit gives the same package from any folder: the times written
# into it (file times, Qt's resource tree) are SOURCE_DATE_EPOCH's, by default the release's date.
ifeq ($(SOURCE_DATE_EPOCH),)
SOURCE_DATE_EPOCH := $(shell sed -n 's/^set(GLOSSARY_RELEASE_EPOCH \([0-9]*\))$$/\1/p' cmake/Product.cmake)
endif
package: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
package:
	@scripts/install-deps.sh package
	@$(CONFIGURE) release $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@cd $(RELEASE_BUILD_DIR) && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cpack -G DEB >/dev/null
	@ls $(RELEASE_BUILD_DIR)/*.deb
# Each libFuzzer target for FUZZ_SECONDS, built with clang, ASan and UBSan in $(FUZZ_BUILD_DIR). New
# inputs go to $(FUZZ_BUILD_DIR)/corpus/TARGET; crash inputs to $(FUZZ_BUILD_DIR)/crash-*: copy one into
# fuzz/corpus/TARGET to keep it as a test.
FUZZ_BUILD_DIR := build-fuzz
FUZZ_SECONDS   ?= 60
FUZZ_TARGETS   := termlist textops nearterms decipher notemarks
fuzz:
	@scripts/install-deps.sh fuzz
	@$(CONFIGURE) fuzz $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD_DIR)/corpus/$$t; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  if ! QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD_DIR)/fuzz/fuzz-$$t -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=$(FUZZ_BUILD_DIR)/ -print_final_stats=1 \
	    $(FUZZ_BUILD_DIR)/corpus/$$t fuzz/corpus/$$t >$(FUZZ_BUILD_DIR)/$$t.log 2>&1; then \
	    tail -40 $(FUZZ_BUILD_DIR)/$$t.log; exit 1; fi; \
	  grep -E "DONE|stat::number_of_executed_units" $(FUZZ_BUILD_DIR)/$$t.log; \
	done

# A long storm of random use on the window (STORM_STEPS steps, seed STORM_SEED).
STORM_STEPS ?= 100000
STORM_SEED  ?= 20261216
storm: build-test
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen STORM_STEPS=$(STORM_STEPS) STORM_SEED=$(STORM_SEED) tests/storm_tests

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(RELEASE_BUILD_DIR)
