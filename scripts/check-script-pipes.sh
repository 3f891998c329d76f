#!/usr/bin/env bash
# Fails on a pipeline whose last command may stop reading early (grep -q, grep -m, head) in a
# script that sets pipefail: the writer then dies of SIGPIPE now and then, and the pipeline fails
# although its reader found what it looked for.
set -eu
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
status=0
while IFS= read -r -d '' script; do
  grep -q 'pipefail' "$script" || continue
  if grep -nE '\|[[:space:]]*(grep[[:space:]]+(-[A-Za-z]*[qm]|[^|]*[[:space:]]-[A-Za-z]*[qm])|head([[:space:]]|$))' \
       "$script" > /tmp/check-script-pipes.$$; then
    while IFS= read -r line; do echo "${script#"$ROOT"/}:$line"; done < /tmp/check-script-pipes.$$
    status=1
  fi
done < <(find "$ROOT/scripts" "$ROOT/tests" "$ROOT/cmake" "$ROOT/.ci" "$ROOT/fuzz" "$ROOT/examples" \
           -type f \( -name '*.sh' -o -name run \) -print0)
rm -f /tmp/check-script-pipes.$$
if [ "$status" -ne 0 ]; then
  echo "check-script-pipes: read the whole output before testing it (a variable, a here-string)"
else
  echo "check-script-pipes: no early-closing reader after a pipe under pipefail"
fi
exit "$status"
