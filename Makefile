# The two commands of this project: `make run` and `make test`.
# Each first installs the Debian packages the build needs, then configures, builds and runs.

BUILD_DIR ?= build
BUILD_TYPE ?= Release
ARGS ?=

PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev \
	qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-svg-dev libmicrohttpd-dev qt6-image-formats-plugins libgl-dev \
	libsqlite3-dev sqlite3 zlib1g-dev fonts-inter fonts-noto-color-emoji fonts-dejavu-core fonts-droid-fallback \
	bootstrap-icons xvfb xauth \
	xdotool x11-apps tesseract-ocr tesseract-ocr-eng librsvg2-bin desktop-file-utils appstream dpkg-dev lintian parallel

SANITIZE_DIR ?= build-sanitize

.PHONY: run test test-sanitize build deps configure clean bench package package-check

deps:
	@missing=""; for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
		$$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "No display found: run 'xvfb-run -a $(BUILD_DIR)/zimble5 $(ARGS)', or '$(BUILD_DIR)/zimble5 --screenshot shot.png $(ARGS)' to render offscreen."; \
	else \
		$(BUILD_DIR)/zimble5 $(ARGS); \
	fi

# The package check is quick and writes only into the build and a temporary folder.
test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	@$(MAKE) --no-print-directory package-check

# The Debian package of the program, $(BUILD_DIR)/zimble5_<version>_<architecture>.deb.
package: build
	@rm -f $(BUILD_DIR)/zimble5_*.deb
	@cmake --build $(BUILD_DIR) --target package

# The package unpacked into a scratch root, and the program run from there.
package-check: package
	@packaging/check-package.sh $(BUILD_DIR)/zimble5_*.deb examples/library.json

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in a build of their own;
# the real-window suite runs once, in `make test`: its waits are set for a program at full speed.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIMBLE_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE_DIR)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -E tst_realwindow

# The start-up benchmark's yardstick, a bare Qt window, is built outside the project from
# the shared folder beside it; without one, bench_startup uses a bare window of its own.
BARE_WINDOW_SOURCE ?= $(CURDIR)/../shared/perf/bare-window
BARE_WINDOW_BUILD ?= /tmp/zimble-bare-window

bench: build
	@if [ -f "$(BARE_WINDOW_SOURCE)/CMakeLists.txt" ]; then \
		cmake -S "$(BARE_WINDOW_SOURCE)" -B "$(BARE_WINDOW_BUILD)" -G Ninja > /dev/null && \
		cmake --build "$(BARE_WINDOW_BUILD)" > /dev/null; \
	fi
	@$(BUILD_DIR)/bench/bench_store
	@ZIMBLE_BARE_WINDOW="$(BARE_WINDOW_BUILD)/bare_window" $(BUILD_DIR)/bench/bench_startup
	@$(BUILD_DIR)/bench/bench_scroll
	@$(BUILD_DIR)/bench/bench_render
	@$(BUILD_DIR)/bench/bench_limits
	@$(BUILD_DIR)/bench/bench_serve

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
