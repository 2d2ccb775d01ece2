# The two commands of the README. Both install what a fresh Debian machine
# lacks, configure with CMake and Ninja, and build; `make run` starts the
# game, `make test` runs every test of the sanitizer build.

PACKAGES := g++ cmake ninja-build ccache pkg-config libncurses-dev libvterm-dev \
            libgtest-dev libgmock-dev libbenchmark-dev python3 lld
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# An end-to-end test and the game it drives take turns, so a test keeps a
# core busy only most of the time: one test more than there are jobs keeps
# every core at work.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 1 )))

.PHONY: run test records free-keys soak bench deps release testbuild clean

# The game ends with status 0, or 2 when the player quits at the main menu:
# both are normal ends, so neither makes make report an error.
VARN ?= ./build/release/varn

run: release
	@$(VARN) $(ARGS); status=$$?; \
	if [ $$status -ne 0 ] && [ $$status -ne 2 ]; then exit $$status; fi

test: testbuild
	cd build/test && ctest --output-on-failure -j $(TEST_JOBS)

# Rewrites every record of tests/recorded/ from the game: the unit-test
# programs run their record cases (the suites whose names end in Record)
# with VARN_WRITE_RECORDS set, which write the files instead of comparing.
# The files are removed first, so a record no case writes any more shows as
# deleted. Read the diff (git diff tests/recorded/) before committing it.
# The records made by random draws (levels, kits) keep the kinds their
# heading says they were drawn from, read from the copy kept in
# build/test/records_before, so that an appended kind moves only the lists
# of kinds; REDRAW=1 draws them again from every kind.
RECORD_PROGRAMS = $(filter-out %/varn_e2e_tests,$(wildcard build/test/tests/varn_*_tests))
RECORDS_BEFORE = build/test/records_before
REDRAWING = $(filter-out 0,$(REDRAW))

records: testbuild
	rm -rf $(RECORDS_BEFORE) && mkdir -p $(RECORDS_BEFORE)
	cp tests/recorded/*.txt $(RECORDS_BEFORE)/ 2>/dev/null || true
	rm -f tests/recorded/*.txt
	@echo $(RECORD_PROGRAMS) | tr ' ' '\n' | \
	  VARN_TEST_SEED=20261214 VARN_WRITE_RECORDS=1 VARN_REDRAW_RECORDS="$(REDRAWING)" \
	  VARN_RECORDS_BEFORE=$(CURDIR)/$(RECORDS_BEFORE) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  xargs -n 1 -P $(JOBS) sh -c \
	    'out=$$("$$0" --gtest_filter="*Record.*" --gtest_brief=1 2>&1) || { echo "$$out"; exit 1; }'
	@if moved=$$(git status --short -- tests/recorded 2>/dev/null); then \
	  echo "Wrote tests/recorded/ from the game$(if $(REDRAWING), and drew the records of random draws from every kind). What moved:"; \
	  echo "$${moved:-  nothing}"; \
	else echo "Wrote tests/recorded/ from the game."; fi

# The keys that no command of the standard keymap takes, nor begins, nor
# extends: the choice for a new command's keys (tests/core/free_keys_test.cpp).
free-keys: testbuild
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  build/test/tests/varn_core_tests --gtest_filter='FreeKeys.*' --gtest_brief=1

# The long random-key soak, outside CI: 200 games of 5,000 keys and the
# killed-save test at 500 moments, on every core (tests/soak.sh). SEED=n
# replays soak game n (with KEYS=k, the key count its failure named).
soak: testbuild
	SEED="$(SEED)" KEYS="$(KEYS)" GAMES="$(GAMES)" KILLS="$(KILLS)" FIRST="$(FIRST)" JOBS="$(JOBS)" \
	  tests/soak.sh build/test

# Every benchmark of the release build, measured properly, as one table of
# benchmark, median and goal (bench/run_benchmarks.sh); not part of CI.
bench: release
	cmake --build build/release -j $(JOBS)
	bench/run_benchmarks.sh build/release

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARN_BUILD_TESTS=OFF
	cmake --build build/release --target varn -j $(JOBS)

testbuild: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_SANITIZE=ON -DVARN_WERROR=ON
	cmake --build build/test -j $(JOBS)

clean:
	rm -rf build
