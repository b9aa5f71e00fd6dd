# Thin wrappers over CMake. Each target first installs what a fresh machine lacks for it.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The tests need GoogleTest, which `make run` does not install: a build folder it configures
# first leaves them out, and `make test` turns them on.
TESTS_UNLESS_CONFIGURED = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

.PHONY: run test bench package clean programs web web-single web-test web-bench web-deps \
        web-headless-test web-lint

run: programs
	cd data && ../$(BUILD)/icosahedral

# The two programs alone, as `make run` builds them.
programs:
	@bash tools/install_deps.sh run
	cmake -S . -B $(BUILD) -G Ninja $(TESTS_UNLESS_CONFIGURED) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target icosahedral icosahedral-print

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
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-package $(BUILD)-libcxx $(WEB_BUILD) \
	  $(WASM_TEST_BUILD)

# The browser build: build-web/site, and build-web/icosahedral.html as one file. The browser
# tests compare with the terminal program's files and the panel's tables with icosahedral-tables',
# so they need the native build of the three programs too.
WEB_BUILD ?= build-web
WEB_JOBS ?= 4
WEB_ENV = NODE_PATH=/usr/share/nodejs

web: web-deps
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=MinSizeRel
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(WEB_JOBS) --target site

web-single: web
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(WEB_JOBS) --target single

web-test: web-single programs
	cmake --build $(BUILD) -j $(JOBS) --target icosahedral-tables
	cd web && ICO_NATIVE_BUILD=$(abspath $(BUILD)) node --test tests/

# The headless tests compiled to wasm32 and run under Node: the core on another platform.
WASM_TEST_BUILD ?= build-wasm-tests
web-headless-test: web-deps
	$(WEB_ENV) emcmake cmake -S . -B $(WASM_TEST_BUILD) -G Ninja -DBUILD_TESTING=ON -DICO_RENDERER=OFF \
	  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node);--no-experimental-fetch"
	$(WEB_ENV) cmake --build $(WASM_TEST_BUILD) -j $(WEB_JOBS)
	cd $(WASM_TEST_BUILD) && ctest -j $(WEB_JOBS) --output-on-failure

web-bench: web
	cd web && node bench/bench.mjs

# The page's JavaScript and the tests', tools' and benchmark's, linted and checked for format.
web-lint: web-deps
	cd web && npm run -s lint

web-deps:
	@bash tools/install_deps.sh web
	@[ web/node_modules/.package-lock.json -nt web/package-lock.json ] || \
	  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
