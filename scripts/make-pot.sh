#!/usr/bin/env bash
# Writes the template of the catalog `corvane`: the texts the sources look up
# (Tr, TrContext, TrFormat, TrPlural, TrFormatPlural, TrLater, and the file
# messages of TextWithArgument and WithReason) and every text of the dialog
# resources and the menu (written by corvane-resource-texts), without texts
# that hold no letter unless they have a context (a joiner such as ", ").
# A comment "Translators: ..." above a lookup goes with its text.
# Usage: scripts/make-pot.sh SOURCE_DIR RESOURCE_TEXTS_TOOL OUTPUT.pot
set -euo pipefail
src=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$src" && find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort) > "$work/files"
(cd "$src" && xgettext --from-code=UTF-8 --language=C++ --add-location=file \
  --keyword= --keyword=Tr --keyword=TrLater --keyword=TrFormat \
  --keyword=TrContext:1c,2 --add-comments=Translators: \
  --keyword=TrPlural:1,2 --keyword=TrFormatPlural:2,3 \
  --keyword=TextWithArgument:1 --keyword=WithReason:1 \
  --flag=TrFormat:1:c-format --flag=TrPlural:1:c-format \
  --flag=TrPlural:2:c-format --flag=TrFormatPlural:2:c-format \
  --flag=TrFormatPlural:3:c-format --flag=TextWithArgument:1:c-format \
  --flag=WithReason:1:c-format --package-name=corvane \
  --msgid-bugs-address=corvane@corvane.invalid \
  --files-from="$work/files" --output="$work/sources.pot")
"$tool" > "$work/resources.pot"
# xgettext writes nothing when the sources look nothing up.
[ -f "$work/sources.pot" ] || cp "$work/resources.pot" "$work/sources.pot"
# Texts without a letter read the same in every language, unless a context
# says where they go.
msgcat --use-first --add-location=file "$work/sources.pot" "$work/resources.pot" |
  msggrep --msgctxt --regexp='.' --msgid --extended-regexp \
    --regexp='[[:alpha:]]' --add-location=file |
  sed -e '/^"POT-Creation-Date:/d' -e '/^# SOME DESCRIPTIVE TITLE/,/^#$/d' \
  > "$work/corvane.pot"
{
  cat <<'HEAD'
# The texts of Corvane, for translators. Regenerate with
#   cmake --build build --target corvane-pot
# then bring po/<lang>.po up to date with
#   msgmerge --update po/<lang>.po po/corvane.pot
# Texts with values are printf formats (c-format): %s, %d, or %1$s, %2$d to
# take the values in another order. An '&' marks the access key of the
# letter after it; keep one in the translation.
HEAD
  cat "$work/corvane.pot"
} > "$out"
