# The one-line ways in: `make run` starts the program, `make test` runs the
# whole test suite.  Both configure and build as needed.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all run test clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

run: all
	./$(BUILD)/diameter/diameter

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD)
