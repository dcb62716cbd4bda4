# The two set-up commands of the README: `make run` and `make test`.
BUILD := build
ASAN_BUILD := build-asan
MODEL_BUILD := build-model
FUZZ_BUILD := build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc)

.PHONY: run test build deps asan-test model-test fuzz bench

run: build
	@scripts/run-demo.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --no-tests=error --output-on-failure -j $(JOBS)

build: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps.sh

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=Debug -DKORVI_SANITIZE=ON -DKORVI_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --no-tests=error --output-on-failure -j $(JOBS)

# The picture model and its tests alone, configured with Qt out of CMake's sight: a Qt
# dependency or an include from the layers above fails this build.
model-test: deps
	@test -f $(MODEL_BUILD)/build.ninja || cmake -S . -B $(MODEL_BUILD) -G Ninja --no-warn-unused-cli \
		-DKORVI_MODEL_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
	cmake --build $(MODEL_BUILD) -j $(JOBS)
	ctest --test-dir $(MODEL_BUILD) --no-tests=error --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS, built with clang, libFuzzer and the sanitizers.
fuzz:
	@scripts/install-deps.sh fuzz
	@test -f $(FUZZ_BUILD)/build.ninja || cmake -S . -B $(FUZZ_BUILD) -G Ninja \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKORVI_FUZZ=ON \
		-DBUILD_TESTING=OFF -DKORVI_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh $(FUZZ_BUILD)

bench: build
	$(BUILD)/bench/korvi_bench
