#!/usr/bin/env bash
# The include check over small trees of its own: what each floor may not
# include fails, a listed exception passes, and one that no longer occurs
# fails too.
set -uo pipefail
check=${1:?the check-includes script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME: an empty tree with an empty exception list.
tree() {
  rm -rf "${work:?}/$1"
  mkdir -p "$work/$1/scripts"
  : >"$work/$1/scripts/include-exceptions"
}
# put TREE FILE LINE...: writes FILE of TREE with the given lines.
put() {
  local dir=$work/$1 file=$2
  shift 2
  mkdir -p "$(dirname "$dir/$file")"
  printf '%s\n' "$@" >"$dir/$file"
}
# expect TREE STATUS TEXT: the check over TREE ends with STATUS and says TEXT.
expect() {
  local output status
  output=$("$check" "$work/$1" 2>&1)
  status=$?
  if [ "$status" -ne "$2" ] || ! grep -qF -- "$3" <<<"$output"; then
    echo "FAIL $1: expected status $2 and \"$3\", got $status: $output" >&2
    failures=$((failures + 1))
  fi
}

tree fine
put fine src/app_service/service/chat/service.h '#include "app/core/eventemitter/args.h"' \
  '#include "backend/chat/chat.h"' '#include <nlohmann/json.hpp>'
put fine src/app/modules/main/module.h '#include "app_service/service/chat/service.h"' \
  '#include "qml_bridge/logic/q_object.h"' '#include "local_header.h"'
put fine qml_bridge/src/qb_q_object.cpp '#include <QObject>' '#include <qglobal.h>' \
  '#include "qb_definitions.h"'
put fine src/app/modules/main/qr.cpp '#include <qrcodegen/qrcodegen.hpp>' '#include <queue>' \
  '#include "qr_local.h"'
expect fine 0 ""

tree service_module
put service_module src/app_service/service/chat/service.h '#include "app/modules/main/module.h"'
expect service_module 1 "src/app_service/service/chat/service.h (services) includes app/modules/main/module.h (modules)"

tree service_bindings
put service_bindings src/app_service/service/accounts/service.cpp '#include "backend/bindings/libvelkor.h"'
expect service_bindings 1 "(services) includes backend/bindings/libvelkor.h (bindings)"

tree qt_in_core
put qt_in_core src/app/core/eventemitter/args.h '#  include <QString>'
expect qt_in_core 1 "(core) includes QString (qt)"

# Qt however spelled, in angle brackets or quotes, below the bridge.
for spelling in '<qglobal.h>' '<qstring.h>' '<QtCore/QString>' '<QtCore/qglobal.h>' \
  '"QString"' '"QtCore/QString"' '"qglobal.h"'; do
  tree qt_spelled
  put qt_spelled codecs/json_values.h "#include $spelling"
  bare=${spelling:1:${#spelling}-2}
  expect qt_spelled 1 "codecs/json_values.h (codecs) includes $bare (qt)"
done

tree platform_src
put platform_src platform/libvelkor/src/wallet.cpp '#include "codecs/uint256.h"'
expect platform_src 1 "(platform) includes codecs/uint256.h (codecs)"

tree parent_folder
put parent_folder src/app/core/tasks/task.h '#include "../../modules/main/module.h"'
expect parent_folder 1 "includes ../../modules/main/module.h (a parent folder)"

# The shared models and modules lie under the sections: the sections, the
# boot and each other may include them; they include no section, and the
# services include them no more than a section.
while read -r file include status reason; do
  tree shared_floors
  put shared_floors "$file" "#include \"$include\""
  expect shared_floors "$status" "$reason"
done <<'EOF'
src/app/modules/shared/wallet_utils.h app/modules/main/wallet_section/send/account_item.h 1 src/app/modules/shared/wallet_utils.h (shared) includes app/modules/main/wallet_section/send/account_item.h (modules)
src/app/modules/shared_models/section_item.h app/modules/main/communities/module.h 1 src/app/modules/shared_models/section_item.h (shared) includes app/modules/main/communities/module.h (modules)
src/app/modules/shared_modules/mondrel_popup/module.cpp app/modules/main/module.h 1 (shared) includes app/modules/main/module.h (modules)
src/app/modules/shared_models/member_model.cpp app/modules/startup/module.h 1 (shared) includes app/modules/startup/module.h (modules)
src/app_service/service/chat/service.h app/modules/shared_models/message_model.h 1 (services) includes app/modules/shared_models/message_model.h (shared)
src/app/modules/main/wallet_section/send/module.cpp app/modules/shared/wallet_utils.h 0
src/app/modules/startup/module.cpp app/modules/shared_modules/mondrel_popup/module.h 0
src/app/boot/app_controller.cpp app/modules/shared_modules/mondrel_popup/module.h 0
src/app/modules/shared_modules/mondrel_popup/view.h app/modules/shared_models/keypair_model.h 0
src/app/modules/shared/keypairs.h app/modules/shared_models/keypair_item.h 0
src/app/modules/shared_models/token_model.h app_service/service/token/service.h 0
EOF

tree listed
put listed src/app_service/service/chat/service.h '#include "app/modules/main/module.h"'
put listed scripts/include-exceptions '# why' 'src/app_service/service/chat/service.h app/modules/main/module.h'
expect listed 0 ""

tree stale
put stale src/app_service/service/chat/service.h '#include "app/core/eventemitter/args.h"'
put stale scripts/include-exceptions 'src/app_service/service/chat/service.h app/modules/main/module.h'
expect stale 1 "no longer occurs"

exit $((failures > 0))
