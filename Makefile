# Thin wrappers over CMake. Each target first installs what a fresh machine lacks for it.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The tests need GoogleTest, which `make run` does not install: a build folder it configures
# first leaves them out, and `make test` turns them on.
TESTS_UNLESS_CONFIGURED = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

.PHONY: run test bench package clean

run:
	@bash tools/install_deps.sh run
	cmake -S . -B $(BUILD) -G Ninja $(TESTS_UNLESS_CONFIGURED) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target icosahedral icosahedral-print
	cd data && ../$(BUILD)/icosahedral

test:
	@bash tools/install_deps.sh test
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	@bash tools/install_deps.sh test
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DICO_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS) --target icosahedral_bench
	$(BUILD)-bench/bench/icosahedral_bench

# A distribution build: installed under /usr, warnings reported but not fatal, no tests.
package:
	@bash tools/install_deps.sh package
	cmake -S . -B $(BUILD)-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DBUILD_TESTING=OFF -DICO_WERROR=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-package -j $(JOBS)
	cd $(BUILD)-package && cpack -G DEB

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-package $(BUILD)-libcxx
