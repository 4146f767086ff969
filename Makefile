# SPDX-License-Identifier: GPL-3.0-or-later
# `make run` builds and starts Talwedler, `make test` builds and runs every
# test, in the normal build and again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Both install missing Debian packages first.
# On a bare system, where make itself is missing, ./run.sh and ./test.sh
# install it and then call these targets.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

# Sanitizer run settings: any report fails the test. The leak suppressions
# cover third-party libraries only (see the file). No strict_string_checks:
# libxkbcommon calls strndup on buffers without a final NUL, which strndup
# allows but that check reports. Tests that can do more or less work do
# the CI amount there (TALWEDLER_TEST_SIZE, see the README's "Tests").
ASAN_TEST_SIZE ?= ci
ASAN_COMMON = detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
SANITIZER_ENV = \
	ASAN_OPTIONS=$(ASAN_COMMON) \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	TALWEDLER_TEST_SIZE=$(ASAN_TEST_SIZE)

.PHONY: setup configure build run test test-normal configure-asan build-asan test-asan bench fresh-check clean

setup:
	./scripts/install-deps.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/talwedler

test: test-normal test-asan

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# clang, so the same build also has the libFuzzer target; -O1 keeps the
# sanitized tests quick while the reports keep their line numbers.
configure-asan: setup
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTALWEDLER_SANITIZE=ON

build-asan: configure-asan
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Two passes: the window tests get full allocation stacks (slower), which
# the suppression of a Qt leak needs; everything else keeps ASan's quick
# frame-pointer stacks.
test-asan: build-asan
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE '^window$$'
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ASAN_OPTIONS=$(ASAN_COMMON):fast_unwind_on_malloc=0 ctest --output-on-failure -j $(JOBS) -L '^window$$'

# Start-up: Talwedler against the bare Qt floor window, offscreen and under
# Xvfb with openbox (bench/with-x11.sh), then the first use of what the
# start puts off.
bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALWEDLER_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build build-bench -j $(JOBS) --target talwedler_bench talwedler_window_bench talwedler_startup talwedler_firstuse talwedler_class_bench talwedler_sound_bench
	./build-bench/bench/talwedler_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
	./build-bench/bench/talwedler_window_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
	./build-bench/bench/talwedler_sound_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
	./bench/with-x11.sh ./build-bench/bench/talwedler_startup 9
	./build-bench/bench/talwedler_firstuse 9 2>/dev/null
	./build-bench/bench/talwedler_class_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

# The two README commands on a bare Debian 12 tree (root, 60-90 minutes).
fresh-check:
	./scripts/fresh-check.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-bench
