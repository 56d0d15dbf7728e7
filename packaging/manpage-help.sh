#!/bin/sh
# What help2man reads to make the manual page: the game's --version, and its --help followed by
# the help of its sim and pacing commands. The binary is $BEEFARM.
set -e
case "$1" in
--version) exec "$BEEFARM" --version ;;
--help)
  "$BEEFARM" --help
  for command in sim pacing; do
    echo
    # The command's own usage and purpose as a heading, then its options.
    "$BEEFARM" "$command" --help | sed -e "1s/^/The $command command: /" -e '/^Usage:/d' -e 's/^Options:$//'
  done
  ;;
*) exit 2 ;;
esac
