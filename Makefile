# Thin wrapper over CMake. `make test` (scripts/test) installs what is missing, builds and runs
# every test, runs the tests of the platform layer, the command runner, the language-server
# client, windows, start-up, quit and the console under the sanitizers
# (scripts/run-sanitized-tests, its own build in build-asan), then runs every fuzz target for a
# short time (scripts/run-fuzzers, built in build-asan too; logs and corpus in build-fuzz), and
# prints how long each stage took.
BUILD_DIR ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run install clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -C cmake/CleanBuild.cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test:
	@BUILD_DIR=$(BUILD_DIR) JOBS=$(JOBS) scripts/test

# Starts the application on the display the session has.
run: build
	@$(BUILD_DIR)/Sources/quibcrest

# The program, its desktop entry and icons under $(PREFIX); DESTDIR stages them elsewhere.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR) build-asan build-fuzz
