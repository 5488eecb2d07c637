#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One fuzz target over its seed corpus and then for FUZZ_SECONDS (30) of new inputs; any crash,
# leak, timeout or memory blow-up fails. New inputs go to a scratch folder, not into the tree.
# Usage: smoke.sh TARGET CORPUS WORKDIR
set -euo pipefail
target=$1 corpus=$2 work=$3
rm -rf "$work"
mkdir -p "$work/new" "$work/findings"
"$target" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/new" "$corpus"
