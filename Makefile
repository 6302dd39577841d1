# Entry points. Each installs what it needs first (scripts/bootstrap is quick when nothing is missing).
JOBS ?= $(shell nproc)

.PHONY: all bootstrap build play test test-default test-asan bench format validate clean web serve test-web

all: build

bootstrap:
	@scripts/bootstrap

build: bootstrap
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Builds the game and opens its window; without a display it says so and lets the bot play the
# ten levels headless instead, walking and driving.
play: build
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
		./build/default/src/familyday; \
	else \
		echo "familyday: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window opens."; \
		echo "familyday: the autoplay bot plays the ten levels headless instead, walking and driving."; \
		./build/default/src/familyday autoplay --levels 0-9 --walk; \
	fi

# Every test, in the release build and again under the address and undefined-behaviour sanitizers;
# both runs go on whatever the first gave, and one summary of the two ends the output.
RESULTS_DEFAULT := $(CURDIR)/build/default/ctest-results.xml
RESULTS_ASAN := $(CURDIR)/build/asan/ctest-results.xml

test: bootstrap
	@status=0; \
	$(MAKE) --no-print-directory test-default || status=1; \
	$(MAKE) --no-print-directory test-asan || status=1; \
	scripts/test_summary "release (build/default)=$(RESULTS_DEFAULT)" \
		"sanitizers (build/asan)=$(RESULTS_ASAN)" || status=1; \
	exit $$status

test-default: build
	@rm -f $(RESULTS_DEFAULT)
	ctest --preset default -j $(JOBS) --output-junit $(RESULTS_DEFAULT)

test-asan: bootstrap
	@rm -f $(RESULTS_ASAN)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --preset asan -j $(JOBS) --output-junit $(RESULTS_ASAN)

# Every benchmark program; fails when one of them fails. The drawing benchmark runs again on two
# llvmpipe threads (a small phone's share).
bench: build
	@scripts/run_benchmarks build/default/bench
	@LP_NUM_THREADS=2 scripts/run_benchmarks build/default/bench render_gl

# The browser build: build/web/familyday.html with its .js, .wasm and packed assets and fonts.
# The first run installs emscripten and Chromium and builds SDL2, Bullet and SQLite for wasm from
# Debian's sources into build/web-deps (kept; rebuilt only when missing).
web:
	@scripts/bootstrap web
	JOBS=$(JOBS) scripts/web/build_deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Serves build/web on this machine; a phone on the same network uses the printed address too.
WEB_PORT ?= 8765
serve: web
	@scripts/web/serve build/web $(WEB_PORT)

# The browser build played in headless Chromium (not part of `make test`).
test-web: web
	ctest --preset web -j 1

validate: build
	./build/default/src/familyday validate

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
