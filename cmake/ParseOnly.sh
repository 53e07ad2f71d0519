#!/bin/sh
# The compiler launcher of the compile-alone check (CompilesAlone.cmake): runs the compile command it is
# given without generating code (-fsyntax-only still reads every include, instantiates what the file uses and
# writes the dependency file), then leaves an empty file at the object's name, for the build to see the file
# compiled. The check's objects are linked nowhere.
"$@" -fsyntax-only || exit
while [ $# -gt 1 ]; do
  if [ "$1" = -o ]; then
    : >"$2"
    exit
  fi
  shift
done
