# Thin wrapper over CMake. `make test` (scripts/test) installs what is missing, builds and runs
# every test, then runs every fuzz target for a short time (scripts/run-fuzzers, its own build in
# build-fuzz), and prints how long each stage took.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test:
	@BUILD_DIR=$(BUILD_DIR) JOBS=$(JOBS) scripts/test

# Starts the application on the display the session has.
run: build
	@$(BUILD_DIR)/Sources/quibcrest

clean:
	@rm -rf $(BUILD_DIR) build-fuzz
