#!/usr/bin/env bash
# Runs the layering check on small copies of the tree: a clean one passes, and each planted upward
# include (one per layer boundary) makes it fail and name the file.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts" "$work/tree/engine/core" "$work/tree/framework/ui" "$work/tree/app/startup" \
           "$work/tree/game/ui" "$work/tree/app/shell" "$work/tree/app/vnt"
  cp "$script" "$work/tree/scripts/check-layering"
  echo '#include "engine/core/A.h"' > "$work/tree/framework/ui/B.h"
  echo '#include "framework/ui/B.h"' > "$work/tree/app/startup/C.h"
  echo '#include "app/startup/C.h"' > "$work/tree/game/ui/D.h"
  echo '#include "game/ui/D.h"' > "$work/tree/app/shell/E.h"
  printf '#include "app/shell/E.h"\n#include "game/ui/D.h"\n' > "$work/tree/app/vnt/F.cpp"
}

make_tree
bash "$work/tree/scripts/check-layering" >/dev/null || { echo "a clean tree was refused"; exit 1; }

planted=(
  'engine/core/X.h|#include "framework/ui/B.h"'
  'framework/ui/X.h|#include "app/startup/C.h"'
  'app/startup/X.cpp|#include "game/ui/D.h"'
  'app/startup/X.cpp|#include "app/shell/E.h"'
  'game/ui/X.cpp|#include "app/shell/E.h"'
  'game/ui/X.cpp|  #  include "app/vnt/F.h"'
  'app/shell/X.cpp|#include "app/vnt/F.h"'
)
for entry in "${planted[@]}"; do
  file=${entry%%|*}
  line=${entry#*|}
  make_tree
  echo "$line" > "$work/tree/$file"
  if out=$(bash "$work/tree/scripts/check-layering" 2>&1); then
    echo "not refused: $file with $line"
    exit 1
  fi
  echo "$out" | grep -q "$file" || { echo "the refusal does not name $file: $out"; exit 1; }
done
echo "layering check test: ok"
