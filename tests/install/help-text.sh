# What the programs' help texts list, for the tests that hold the manual pages and the completion
# to them. Sourced.

# The options named in a text, one a line: --word or -x, not the hyphens inside words or numbers.
options_in() {
  grep -oE -- '(^|[^[:alnum:]_-])--?[[:alpha:]][[:alnum:]-]*' |
    grep -oE -- '--?[[:alpha:]][[:alnum:]-]*' | sort -u
}

# The verbs gridel --help lists: two blanks and a name under the "Verbs" heading.
verbs_in() {
  awk '/^Verbs/ { on = 1; next } on && /^  [a-z]/ { print $1; next } on { on = 0 }'
}

# The commands gridel-wordlists help lists.
tool_commands_in() {
  grep -oE '^  gridel-wordlists [a-z]+' | awk '{ print $2 }'
}
