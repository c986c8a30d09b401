# The one-line ways in: `make run` starts the program, `make test` runs the
# whole test suite.  Both configure and build as needed.
#
# `make run` builds only the program, in a build directory of its own with
# the tests switched off, so a machine without GoogleTest or Python runs it.
# Arguments go in ARGS:  make run ARGS='25.4 0.5'
BUILD ?= build
RUNBUILD ?= build-run
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: all run test clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

$(RUNBUILD)/build.ninja:
	cmake -S . -B $(RUNBUILD) -G Ninja --no-warn-unused-cli -DBUILD_TESTING=OFF -DDIAMETER_TESTS=OFF $(CMAKE_FLAGS)

run: $(RUNBUILD)/build.ninja
	cmake --build $(RUNBUILD) --target diameter
	./$(RUNBUILD)/diameter/diameter $(ARGS)

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD) $(RUNBUILD)
