#!/usr/bin/env bash
# scripts/check-layers sees an include in whatever form it takes: each one planted in a scratch tree
# fails the check with the rule that it breaks, or passes where the floors allow it.
set -euo pipefail
check=$(dirname "$0")/../../scripts/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# FILE | INCLUDE | the error, or nothing where the include is allowed
cases=(
  'src/engine/core/planted.cpp|#include <game/app/app.h>|src/engine must not include the layers above it'
  'src/engine/core/planted.cpp|#include "../../game/app/app.h"|src/engine must not include the layers above it'
  'src/game/battle/state/planted.h|  #  include "../../../desktop/window.h"|src/game must not include the layers above it'
  'src/game/app/planted.cpp|#include <game/lobby/ui_manager.h>|src/game/app may include of the game only the ground'
  'src/game/app/kit/planted.cpp|#include "../../lobby/ui_manager.h"|src/game/app may include of the game only the ground'
  'src/game/targets/planted.cpp|#include "../battle/flow/shoot_mediator.h"|src/game/targets may include of the game only the ground, the battle'\''s state and port, and the pieces'
  'src/game/shooting/flight/planted.cpp|#include "../shooter/shooter.h"|src/game/shooting/flight must not include the shooter'
  'src/game/data/planted.cpp|#include "game/app/../lobby/ui_manager.h"|src/game/data may include of the game only the ground'
  'src/game/data/planted.cpp|#include <game/data/../lobby/ui_manager.h>|src/game/data may include of the game only the ground'
  'src/game/services/planted.cpp|#include <game/../../src/game/lobby/ui_manager.h>|src/game/services may include of the game only the ground'
  'src/engine/core/planted.cpp|#include <./game/app/app.h>|src/engine must not include the layers above it'
  'src/game/app/kit/planted.cpp|#include "../../data/tables/table.h"|'
  'src/game/targets/planted.cpp|#include <game/battle/state/battle_data_source.h>|'
  'src/game/targets/planted.cpp|#include "bullet_hole.h"|'
)
for each in "${cases[@]}"; do
  IFS='|' read -r file include error <<<"$each"
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts" "$work/tree/$(dirname "$file")"
  cp "$check" "$work/tree/scripts/"
  echo "$include" >"$work/tree/$file"
  # A quoted name is the file beside it where there is one, and no library of the same name.
  touch "$work/tree/$(dirname "$file")/bullet_hole.h"
  status=0
  "$work/tree/scripts/check-layers" >"$work/out" 2>"$work/errors" || status=$?
  if [ -z "$error" ]; then
    [ $status = 0 ] || fail "$file with $include was refused: $(cat "$work/out" "$work/errors")"
    continue
  fi
  [ $status != 0 ] || fail "$file with $include was let through."
  grep -qxF "error: $error" "$work/errors" ||
    fail "$file with $include was refused otherwise: $(cat "$work/errors")"
  grep -qF "$file:1:$include" "$work/out" || fail "The refusal does not show $file with $include."
done
