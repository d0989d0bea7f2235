#!/bin/sh
# Starts one test program. With KORIVEL_VALGRIND set, the program runs under
# valgrind's memory checker, and any error it reports fails the test.
if [ -n "${KORIVEL_VALGRIND:-}" ]; then
  # Code that PCRE compiles for a regular expression at run time branches on
  # bytes valgrind cannot follow; Qt then uses PCRE's interpreter instead.
  export QT_ENABLE_REGEXP_JIT=0
  exec valgrind --quiet --error-exitcode=1 --track-origins=yes \
       --suppressions="$(dirname "$0")/valgrind.supp" "$@"
fi
exec "$@"
