# The two set-up commands of the README, `make run` and `make test`, and the builds for
# sanitizers, the model alone, clang, fuzzing, installing and packaging.
BUILD := build
ASAN_BUILD := build-asan
MODEL_BUILD := build-model
CLANG_BUILD := build-clang
RELEASE_BUILD := build-release
FUZZ_BUILD := build-fuzz
# Where `make install` installs (DESTDIR, when set, is put in front of it).
PREFIX ?= /usr/local
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc)
# What `make run` runs: the game, the engine's tool and the help files of the run folder.
RUN_TARGETS := KorviClient korvi help_files

# Configures build folder $(1) with the CMake settings $(2); settings already there stay.
configure = cmake -S . -B $(1) -G Ninja --no-warn-unused-cli $(2) >/dev/null

.PHONY: run test build deps asan-test model-test clang-build release install package fuzz bench

run: deps
	@test -f $(BUILD)/build.ninja || $(call configure,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	@scripts/run-demo.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --no-tests=error --output-on-failure -j $(JOBS)

build: deps
	$(call configure,$(BUILD),-DKORVI_WERROR=ON)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps.sh

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	$(call configure,$(ASAN_BUILD),-DCMAKE_BUILD_TYPE=Debug -DKORVI_SANITIZE=ON \
		-DKORVI_BENCH=OFF -DKORVI_WERROR=ON)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --no-tests=error --output-on-failure -j $(JOBS)

# The picture model and its tests alone, configured with Qt out of CMake's sight: a Qt
# dependency or an include from the layers above fails this build.
model-test: deps
	$(call configure,$(MODEL_BUILD),-DKORVI_MODEL_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
		-DKORVI_WERROR=ON)
	cmake --build $(MODEL_BUILD) -j $(JOBS)
	ctest --test-dir $(MODEL_BUILD) --no-tests=error --output-on-failure -j $(JOBS)

# Everything, tests and benchmarks included, built with clang and its warnings as errors.
clang-build:
	@scripts/install-deps.sh clang
	$(call configure,$(CLANG_BUILD),-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=Release -DKORVI_WERROR=ON)
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# What a packager builds: optimised, without tests and benchmarks, warnings left as warnings.
# The prefix decides the layout: under /usr, the libraries go in the system's folder for
# their architecture and the game in its games folder.
release: deps
	$(call configure,$(RELEASE_BUILD),-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DKORVI_BENCH=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) -UKORVI_INSTALL_GAMEDIR)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

install: release
	DESTDIR=$(DESTDIR) cmake --install $(RELEASE_BUILD)

# The Debian packages of the release build for /usr in $(RELEASE_BUILD)/packages, checked by
# Debian's lintian (any error or warning fails) and then as an installed Korvi is.
package: PREFIX = /usr
package: release
	@scripts/install-deps.sh package
	rm -rf $(RELEASE_BUILD)/packages
	cd $(RELEASE_BUILD) && cpack -G DEB -B packages
	lintian --fail-on error,warning --tag-display-limit 0 $(RELEASE_BUILD)/packages/*.deb
	scripts/check-install.sh --deb $(RELEASE_BUILD)/packages/*.deb

# Every fuzz target for FUZZ_SECONDS, built with clang, libFuzzer and the sanitizers.
fuzz:
	@scripts/install-deps.sh fuzz
	$(call configure,$(FUZZ_BUILD),-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DKORVI_FUZZ=ON -DBUILD_TESTING=OFF -DKORVI_BENCH=OFF -DKORVI_WERROR=ON)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh $(FUZZ_BUILD)

bench: build
	$(BUILD)/bench/korvi_bench
