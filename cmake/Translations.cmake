# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation: translations/kavelund_en.ts in the tree, Russian as the source
# language. `cmake --build B --target update_translations` brings the .ts up to date with the
# code (new texts come in unfinished, gone ones leave); kv_qt builds the .qm into itself.
set(KAVELUND_TS ${PROJECT_SOURCE_DIR}/translations/kavelund_en.ts)
# Tr() and KV_TRANSLATE_NOOP are the seam of the platform-free layers; no line numbers, so
# that moving code leaves the .ts alone.
set(KAVELUND_LUPDATE_OPTIONS
    -recursive -no-obsolete -locations none -source-language ru_RU -target-language en_US
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=KV_TRANSLATE_NOOP,QT_TRANSLATE_N_NOOP+=KV_TRANSLATE_N_NOOP
    -extensions cpp,h)
add_custom_target(update_translations
  COMMAND Qt6::lupdate ${KAVELUND_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src -ts ${KAVELUND_TS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
