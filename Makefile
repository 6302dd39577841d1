# Entry points. Each installs what it needs first (scripts/bootstrap is quick when nothing is missing).
JOBS ?= $(shell nproc)

.PHONY: all bootstrap build play test test-default test-asan bench format validate clean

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

# Every test, in the release build and again under the address and undefined-behaviour sanitizers.
test: test-default test-asan

test-default: build
	ctest --preset default -j $(JOBS)

test-asan: bootstrap
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --preset asan -j $(JOBS)

# The render benchmark runs twice: on two llvmpipe threads (a small phone's share) and on all.
bench: build
	@for b in build/default/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== build/default/bench/render_gl_bench (LP_NUM_THREADS=2)"; LP_NUM_THREADS=2 build/default/bench/render_gl_bench

validate: build
	./build/default/src/familyday validate

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
