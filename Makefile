# Set-up, build, run and test in one place. Every target installs what is missing first.
BUILD_DIR ?= build
SAMPLES_DIR ?= $(HOME)/.cache/tessamorph/samples
JOBS ?= $(shell nproc)
# ccache hits across clones in other folders (CI builds a fresh clone).
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

.PHONY: all deps configure build run test bench install package clean translations

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/make-samples.sh "$(SAMPLES_DIR)"
	$(BUILD_DIR)/tessamorph $$(ls "$(SAMPLES_DIR)"/*.mp4 "$(SAMPLES_DIR)"/*.webm 2>/dev/null)

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR)

bench: build
	@bash scripts/run-bench.sh $(BUILD_DIR)

# PREFIX and DESTDIR as usual: make install PREFIX=/usr/local
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Refreshes resources/translations/*.ts from the texts marked for translation in src.
translations: configure
	cmake --build $(BUILD_DIR) --target translations_update

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR)
