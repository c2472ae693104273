# A thin front for the CMake presets. Every target first installs what the machine lacks.

FUZZ_SECONDS ?= 60

.PHONY: build demo test bench fuzz lint package format clean

build:
	@tools/install-packages build
	cmake --preset win32
	cmake --build --preset win32 --target sdtapi sdtapi_core

demo:
	@tools/install-packages build run
	cmake --preset win32
	cmake --build --preset win32 --target demo

test:
	@tools/install-packages build run check
	cmake --workflow --preset host
	cmake --workflow --preset threads
	cmake --workflow --preset win32

bench:
	@tools/install-packages build run check
	cmake --preset bench
	cmake --build --preset bench
	cmake --preset win32
	cmake --build --preset win32 --target soak card_read_bench
	@tools/bench

fuzz:
	@tools/install-packages build check
	cmake --preset fuzz
	cmake --build --preset fuzz
	@tools/fuzz $(FUZZ_SECONDS)

lint:
	@tools/install-packages build check
	tools/format --check
	cmake --preset host
	cmake --preset win32
	cmake --preset fuzz
	tools/lint build/host build/win32 build/fuzz

package: build
	cmake --build --preset win32 --target package

format:
	@tools/install-packages check
	tools/format

clean:
	rm -rf build
