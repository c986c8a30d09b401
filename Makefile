# The one-line ways in: `make run` starts the program, `make test` runs the
# whole test suite, `make install` installs the program, the library and the
# manual pages under PREFIX (staged under DESTDIR when given).  All of them
# configure and build as needed.
BUILD ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all run test install clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

run: all
	./$(BUILD)/diameter/diameter

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD)
