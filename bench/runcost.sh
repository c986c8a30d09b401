#!/usr/bin/env bash
# The cost of one whole run of the program, in instructions counted by
# valgrind's callgrind: the program fed two empty answers ("\n\n") from a
# file, its output to a file, against bench/rundialogue.c, a minimal C
# program that prints the same dialogue.  Prints both counts and their
# ratio.  Not a test: the counts depend on the machine's C library.
#   bench/runcost.sh [BUILD]   build directory (default build-runcost, a
#                              Release build configured here when missing)
#   CC=compiler                for the yardstick (default cc)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-runcost}

command -v valgrind >/dev/null || { echo "runcost: needs valgrind" >&2; exit 2; }
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
	cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$BUILD" --target diameter >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CC:-cc}" -O2 bench/rundialogue.c -o "$work/rundialogue" -lm
printf '\n\n' >"$work/enter.txt"

# Instructions of one run of the command; its output goes to $work/$1.out.
count() {
	local name=$1
	shift
	valgrind --tool=callgrind --callgrind-out-file="$work/$name.cg" "$@" \
		<"$work/enter.txt" >"$work/$name.out" 2>"$work/$name.err" || true
	if ! grep -q 'Collected : ' "$work/$name.err"; then
		# valgrind gives up, for one, on debugging information newer
		# than it reads (clang's DWARF 5: build with -gdwarf-4).
		echo "runcost: valgrind could not count $name:" >&2
		tail -n 8 "$work/$name.err" >&2
		return 1
	fi
	sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/$name.err"
}

program=$(count program "$BUILD/diameter/diameter")
yardstick=$(count yardstick "$work/rundialogue")
if ! cmp -s "$work/program.out" "$work/yardstick.out"; then
	echo "runcost: the two dialogues differ" >&2
	diff "$work/program.out" "$work/yardstick.out" >&2 || true
	exit 1
fi
awk -v p="$program" -v y="$yardstick" 'BEGIN {
	printf "diameter     %9d instructions\n", p
	printf "rundialogue  %9d instructions\n", y
	printf "ratio        %9.3f\n", p / y
}'
