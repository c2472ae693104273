# A thin front for the CMake presets. Every target first installs what the machine lacks.

.PHONY: build test format clean

build:
	@tools/install-packages build
	cmake --preset win32
	cmake --build --preset win32 --target sdtapi sdtapi_core

test:
	@tools/install-packages build run check
	cmake --workflow --preset host
	cmake --workflow --preset win32

format:
	@tools/install-packages check
	tools/format

clean:
	rm -rf build
