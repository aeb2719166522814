# make run    the client against the bundled test server
# make test   both sanitizer trees (ASan+UBSan for all tests, TSan for the `threads` tests)
# make bench  the benchmarks, optimised
JOBS ?= $(shell nproc)
CXX_TEST ?= clang++
CC_TEST ?= clang
export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS ?= halt_on_error=1:print_stacktrace=1
export TSAN_OPTIONS ?= halt_on_error=1:second_deadlock_stack=1
WERROR := $(if $(CI),ON,OFF)
# Line tables are enough for the sanitizers' stack traces, and keep the trees small and fast to link.
SANITIZED_FLAGS := -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only

.PHONY: deps run test test-asan test-tsan bench format clean

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_TESTS=OFF -DZOLT_BENCH=ON

run: deps build/release/build.ninja
	cmake --build build/release --target zolt-client -j $(JOBS)
	build/release/zolt-client $(ARGS)

build/asan/build.ninja: | deps
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug $(SANITIZED_FLAGS) \
	  -DCMAKE_CXX_COMPILER=$(CXX_TEST) -DCMAKE_C_COMPILER=$(CC_TEST) \
	  -DZOLT_SANITIZE=address -DZOLT_FUZZ=ON -DZOLT_WERROR=$(WERROR)

build/tsan/build.ninja: | deps
	cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug $(SANITIZED_FLAGS) \
	  -DCMAKE_CXX_COMPILER=$(CXX_TEST) -DCMAKE_C_COMPILER=$(CC_TEST) \
	  -DZOLT_SANITIZE=thread -DZOLT_TESTS_THREADS_ONLY=ON -DZOLT_WERROR=$(WERROR)

test-asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest -j $(JOBS) --output-on-failure --timeout 600

test-tsan: deps build/tsan/build.ninja
	cmake --build build/tsan -j $(JOBS)
	cd build/tsan && ctest -j $(JOBS) --output-on-failure --timeout 600 -L threads

test: test-asan test-tsan

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	@set -e; for b in build/release/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

format:
	find src tests bench tools -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	rm -rf build
