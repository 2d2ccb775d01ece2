#!/bin/sh
# Checks that the four link units form a DAG: a file includes only headers of
# its own unit or of a lower one (core < state < rules < flow), and core
# declares no type of the game (no forward declaration of a type core does
# not define). Usage: check_layers.sh SOURCE_ROOT UNIT_LIST, where each line
# of UNIT_LIST is "unit path" with the path relative to SOURCE_ROOT (CMake
# writes the list). Prints every offence as file:line and fails on any.
set -eu
root=$1
units=$2

awk -v root="$root" '
function rank(unit) {
  if (unit == "core") return 0
  if (unit == "state") return 1
  if (unit == "rules") return 2
  if (unit == "flow") return 3
  printf "%s: unknown unit %s\n", units_file, unit > "/dev/stderr"
  exit 2
}
BEGIN { units_file = ARGV[1] }
NF == 2 { unit_of[$2] = $1; order[++count] = $2 }
END {
  bad = 0
  # Types core defines itself, for the forward-declaration rule.
  for (i = 1; i <= count; ++i) {
    file = order[i]
    if (unit_of[file] != "core") continue
    path = root "/" file
    while ((getline line < path) > 0) {
      if (match(line, /^[ \t]*(struct|class|enum( class)?)[ \t]+[A-Za-z_][A-Za-z_0-9]*[^;]*$/)) {
        name = line
        sub(/^[ \t]*(struct|class|enum( class)?)[ \t]+/, "", name)
        sub(/[^A-Za-z_0-9].*$/, "", name)
        core_type[name] = 1
      }
    }
    close(path)
  }
  for (i = 1; i <= count; ++i) {
    file = order[i]
    unit = unit_of[file]
    path = root "/" file
    number = 0
    while ((getline line < path) > 0) {
      ++number
      if (line ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
        header = line
        sub(/^[^"]*"/, "", header)
        sub(/".*$/, "", header)
        if (header in unit_of && rank(unit_of[header]) > rank(unit)) {
          printf "%s:%d: includes %s of unit %s from unit %s\n", file, number, header, unit_of[header], unit
          bad = 1
        }
      }
      if (unit == "core" && match(line, /^[ \t]*(struct|class)[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*;/)) {
        name = line
        sub(/^[ \t]*(struct|class)[ \t]+/, "", name)
        sub(/[^A-Za-z_0-9].*$/, "", name)
        if (!(name in core_type)) {
          printf "%s:%d: core declares the game type %s\n", file, number, name
          bad = 1
        }
      }
    }
    close(path)
  }
  if (bad) exit 1
  printf "%d files checked: the units form a DAG.\n", count
}
' "$units"
