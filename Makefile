# The one-line ways in: `make run` starts the program, `make test` runs the
# whole test suite, `make install` installs the program, the library and the
# manual pages under PREFIX (staged under DESTDIR when given).  All of them
# configure and build as needed.
#
# `make page` builds the calculator's page, one HTML file that works opened
# from disk: $(PAGEBUILD)/page/diameter.html (emscripten).
#
# `make run` and `make install` build in a directory of their own with the
# tests switched off, so a machine without GoogleTest or Python runs them;
# `make run` builds only the program.
# Arguments go in ARGS:  make run ARGS='25.4 0.5'
BUILD ?= build
RUNBUILD ?= build-run
PAGEBUILD ?= build-page
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
ARGS ?=

.PHONY: all run test install page clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

$(RUNBUILD)/build.ninja:
	cmake -S . -B $(RUNBUILD) -G Ninja -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

run: $(RUNBUILD)/build.ninja
	cmake --build $(RUNBUILD) --target diameter
	./$(RUNBUILD)/diameter/diameter $(ARGS)

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

install: $(RUNBUILD)/build.ninja
	cmake --build $(RUNBUILD)
	DESTDIR="$(DESTDIR)" cmake --install $(RUNBUILD) --prefix "$(PREFIX)"

$(PAGEBUILD)/build.ninja:
	cmake -S . -B $(PAGEBUILD) -G Ninja -DBUILD_TESTING=OFF --toolchain cmake/wasm32-emscripten.cmake $(CMAKE_FLAGS)

page: $(PAGEBUILD)/build.ninja
	cmake --build $(PAGEBUILD) --target diameter_page
	@echo "open $(PAGEBUILD)/page/diameter.html in a browser"

clean:
	rm -rf $(BUILD) $(RUNBUILD) $(PAGEBUILD)
