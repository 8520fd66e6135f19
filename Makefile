# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
JOBS           ?= $(shell nproc)
CMAKE_FLAGS    ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DGLOSSARY_WERROR=ON
endif

.PHONY: all deps build run test test-asan lint bench check-content screenshots package fuzz storm clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: run the program under Xvfb with: xvfb-run -a $(BUILD_DIR)/glossaire"; exit 1; fi
	@$(BUILD_DIR)/glossaire

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory lint
	@$(MAKE) --no-print-directory test-asan

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DGLOSSARY_SANITIZE=ON \
	  -DGLOSSARY_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	@cd $(ASAN_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The committed .clang-tidy over the program's own sources (the generated content module aside).
lint: build
	@echo "clang-tidy: src/ and tools/"
	@find src tools -name '*.cpp' | sort | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet 2>/dev/null \
	  | { ! grep -E 'warning:|error:'; }
	@echo "clang-tidy: no findings"

bench: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/glossary-bench
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/glossary-window-bench

check-content: build
	@$(BUILD_DIR)/glossary-compiler check data/glossary.tsv
	@python3 tools/check-spelling.py data/glossary.tsv
	@python3 tools/check-twins.py data/glossary.tsv
	@python3 tools/check-consistency.py data/glossary.tsv

screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/glossary-screenshots docs

# The Debian package of the program, built from the ordinary build into $(BUILD_DIR)/.
package: build
	@cd $(BUILD_DIR) && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cpack -G DEB >/dev/null
	@ls $(BUILD_DIR)/*.deb
# Each libFuzzer target for FUZZ_SECONDS, built with clang, ASan and UBSan in $(FUZZ_BUILD_DIR). New
# inputs go to $(FUZZ_BUILD_DIR)/corpus/TARGET; crash inputs to $(FUZZ_BUILD_DIR)/crash-*: copy one into
# fuzz/corpus/TARGET to keep it as a test.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS   ?= 60
FUZZ_TARGETS   := termlist textops decipher notemarks
fuzz: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOSSARY_FUZZ=ON \
	  -DGLOSSARY_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets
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
storm: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen STORM_STEPS=$(STORM_STEPS) STORM_SEED=$(STORM_SEED) tests/storm_tests

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR)
