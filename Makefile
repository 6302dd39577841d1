# Entry points. Each installs what it needs first (scripts/bootstrap is quick when nothing is missing).
JOBS ?= $(shell nproc)

.PHONY: all bootstrap configure build play test test-default test-asan check check-gl bench format \
	validate clean web serve test-web

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake --preset default > /dev/null

# The game, its window module, the test programs and the header check; the benchmarks are built
# by `make bench` only.
build: configure
	cmake --build --preset default -j $(JOBS)

# Builds the game and its window module only, and opens the window. Without a display it says so,
# lets the bot play every level headless instead, walking and driving, and ends with exit code 4
# (make reports "Error 4"), so a script can tell that no window opened.
EXIT_NO_WINDOW := 4
play: configure
	cmake --build --preset default -j $(JOBS) --target familyday familyday_window
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
		./build/default/src/familyday; \
	else \
		echo "familyday: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window opens."; \
		echo "familyday: the autoplay bot plays every level headless instead, walking and driving."; \
		./build/default/src/familyday autoplay --walk || exit $$?; \
		echo "familyday: no window opened (exit $(EXIT_NO_WINDOW))."; \
		exit $(EXIT_NO_WINDOW); \
	fi

# The fast loop: builds only what changed among the programs it runs, then every test but the
# window and GL ones (label gl).
check: configure
	cmake --build --preset default -j $(JOBS) --target familyday familyday_window familyday_tests
	ctest --preset default -j $(JOBS) -LE gl

# The window and GL tests alone: golden pictures, SDL-driven windows, the window under Xvfb.
check-gl: configure
	cmake --build --preset default -j $(JOBS) --target familyday familyday_window familyday_gl_tests
	ctest --preset default -j $(JOBS) -L gl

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
bench: configure
	cmake --build --preset default -j $(JOBS) --target familyday_benchmarks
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

# The browser build played in headless Chromium (not part of `make test`; CI runs it after).
test-web: web
	ctest --preset web -j 1

validate: build
	./build/default/src/familyday validate

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
