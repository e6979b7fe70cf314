#!/usr/bin/env bash
# The manual pages and the programs' own help cannot drift apart: every option a --help text
# prints is described in the page, in the part for its verb, and every GRIDEL_ variable the
# sources read is under ENVIRONMENT. The verbs are those the programs list themselves.
#   ManPageOptionsTest.sh GRIDEL GRIDEL_WORDLISTS SOURCE_DIR
set -euo pipefail
gridel=$1 wordlists=$2 src=$3
page=$src/docs/man/gridel.1
tool_page=$src/docs/man/gridel-wordlists.1
status=0
source "$(dirname "$0")/help-text.sh"

# A page's source with the font escapes gone and \- read as -.
plain() { sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\&//g' "$1"; }

# The lines of the part of a page whose .SH or .SS title starts with a text, up to the next title.
part() {
  plain "$1" | awk -v kind=".$2" -v title="$3" '
    /^\.S[HS]( |$)/ {
      t = $0; sub(/^\.S[HS] +/, "", t); gsub(/"/, "", t)
      on = ($1 == kind && index(t, title) == 1)
      next
    }
    on { print }'
}

# Every option of a help text in a part of a page.
check() {  # where, help text, part text
  local where=$1 help=$2 text=$3 option
  if [ -z "$text" ]; then
    echo "$where: no such part in the manual page"
    status=1
    return
  fi
  for option in $(options_in <<<"$help"); do
    if ! grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|$)" <<<"$text"; then
      echo "$where: $option is in --help but not in the manual page (docs/man/)"
      status=1
    fi
  done
}

top_help=$("$gridel" --help)
check "gridel --help (OPTIONS)" "$(sed '/^Verbs/,$d' <<<"$top_help")" "$(part "$page" SH OPTIONS)"

verbs=$(verbs_in <<<"$top_help")
if [ -z "$verbs" ]; then
  echo "gridel --help lists no verbs under a \"Verbs\" heading"
  status=1
fi
for verb in $verbs; do
  grep -qE -- "(^|[ ,])$verb([ ,.]|$)" <<<"$(part "$page" SH SYNOPSIS)" ||
    { echo "gridel $verb: not named in SYNOPSIS"; status=1; }
  check "gridel $verb --help" "$("$gridel" "$verb" --help)" \
    "$(part "$page" SS "gridel $verb ")"
done

# gridel-wordlists: each command's usage lines, under its own subsection.
tool_help=$("$wordlists" help)
commands=$(tool_commands_in <<<"$tool_help")
[ -n "$commands" ] || { echo "gridel-wordlists help lists no commands"; status=1; }
for command in $commands; do
  usage=$(awk -v c="  gridel-wordlists $command" '
    index($0, "  gridel-wordlists ") == 1 { on = (index($0, c " ") == 1 || $0 == c) }
    on { print }' <<<"$tool_help")
  check "gridel-wordlists $command" "$usage" "$(part "$tool_page" SS "gridel-wordlists $command")"
done
# Each of its commands typed after gridel is refused with a pointer to the right program.
for command in $commands; do
  said=$("$gridel" "$command" x 2>&1 </dev/null) && { echo "gridel $command x: exit 0"; status=1; }
  [ "$said" = "gridel: unknown verb '$command' (did you mean gridel-wordlists $command?)" ] ||
    { echo "gridel $command x: said \"$said\""; status=1; }
done
check "gridel-wordlists help" "$(grep -vE '^  gridel-wordlists|^      ' <<<"$tool_help")" \
  "$(plain "$tool_page")"

# The environment: every GRIDEL_ name the sources quote (GRIDEL_DRIVE_ is completed by a letter).
environment=$(part "$page" SH ENVIRONMENT)
for name in $(grep -rhoE '"GRIDEL_[A-Z_]*' "$src/src" "$src/tools" | tr -d '"' | sort -u); do
  grep -qF -- "$name" <<<"$environment" ||
    { echo "$name is read by the program but not under ENVIRONMENT"; status=1; }
done
grep -qF XDG_DATA_HOME <<<"$environment" || { echo "XDG_DATA_HOME not under ENVIRONMENT"; status=1; }
exit $status
