# make run   installs what is missing, builds, and starts the game
# make test  builds and runs the whole test suite
# make package  builds the Debian package
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
# The fuzz build (clang, libFuzzer): `make fuzz` runs every target for FUZZ_SECONDS (or only
# those in FUZZ_TARGETS); `make fuzz-ci` runs each for FUZZ_RUNS inputs from a fixed seed.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= 10000
FUZZ_TARGETS ?=

.PHONY: deps build run test package sanitize bench format clean fuzz-build fuzz fuzz-ci

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/boxhall

test: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOXHALL_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The Debian package of the installed game, in $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

# The same suite under address and undefined-behaviour sanitizers.
sanitize: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DBOXHALL_WERROR=ON -DBOXHALL_SANITIZE=ON -DBOXHALL_BUILD_BENCH=OFF
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j$(JOBS)

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOXHALL_WERROR=ON -DBOXHALL_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_targets

fuzz: fuzz-build
	scripts/fuzz.sh $(FUZZ_BUILD) time $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-ci: fuzz-build
	scripts/fuzz.sh $(FUZZ_BUILD) runs $(FUZZ_RUNS) $(FUZZ_TARGETS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

format:
	git ls-files '*.h' '*.cc' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(FUZZ_BUILD)
