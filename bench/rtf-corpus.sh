#!/bin/bash
# Builds a corpus of Rich Text files written by real word processors, for bench/rtf-measure.py.
#
#   bench/rtf-corpus.sh [CORPUS]        (default /work/corpus/rtf)
#
# The documents are Debian's HTML documentation pages (at most five of each package, spread over
# its pages) and LibreOffice's own templates. LibreOffice, pandoc and AbiWord each write them as
# RTF (AbiWord reads the pages as LibreOffice's OpenDocument text, since its HTML reader takes
# XHTML only). For every RTF file the corpus keeps LibreOffice's own reading of it, as plain text
# (the words and paragraphs) and as HTML (the bold and italic), and unrtf's HTML, the peer.
#
# Installs what it needs when missing (rtf_corpus_packages of scripts/lib/setup.sh). Everything is
# written under CORPUS; nothing of the repository is touched.
. "$(dirname "$0")/../scripts/lib/setup.sh"
set -euo pipefail

corpus=${1:-/work/corpus/rtf}
perPackage=5
producers=(libreoffice pandoc abiword)

install_packages $rtf_corpus_packages

mkdir -p "$corpus"
corpus=$(cd "$corpus" && pwd)
work=$corpus/work
rm -rf "$corpus/src" "$work" "${producers[@]/#/$corpus/}" "$corpus/reference" "$corpus/unrtf"
mkdir -p "$corpus/src/html" "$corpus/src/templates" "$work/odt"

# LibreOffice with a profile of its own, so that it never meets another instance's.
office()
{
    soffice -env:UserInstallation="file://$work/profile" --headless "$@" >/dev/null 2>&1
}

# The documents: up to perPackage pages of every package, spread over its sorted list.
find /usr/share/doc -type f -name '*.html' -size +3k -size -400k | sort |
    awk -F/ -v n=$perPackage '{ pages[$5] = pages[$5] "\n" $0; count[$5]++ }
        END { for (p in pages) { split(substr(pages[p], 2), list, "\n");
                  step = count[p] / n; if (step < 1) step = 1;
                  for (i = 1; i <= count[p] && i <= n * step; i += step) print p "\t" list[int(i)] } }' |
    sort | while IFS=$'\t' read -r package page; do
        cp "$page" "$corpus/src/html/${package}--$(basename "$page")"
    done
find /usr/lib/libreoffice/share/template -name '*.ott' | sort | while read -r template; do
    cp "$template" "$corpus/src/templates/$(basename "$(dirname "$template")")--$(basename "$template")"
done

# LibreOffice: the pages through Writer's HTML reader, the templates as they are.
mkdir -p "$corpus/libreoffice"
office --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$corpus/libreoffice" "$corpus"/src/html/*.html
office --convert-to rtf --outdir "$corpus/libreoffice" "$corpus"/src/templates/*.ott

# pandoc: the pages as HTML, the templates as OpenDocument text.
mkdir -p "$corpus/pandoc"
for page in "$corpus"/src/html/*.html; do
    pandoc -s -f html -t rtf "$page" -o "$corpus/pandoc/$(basename "${page%.html}").rtf" 2>/dev/null || true
done
for template in "$corpus"/src/templates/*.ott; do
    pandoc -s -f odt -t rtf "$template" -o "$corpus/pandoc/$(basename "${template%.ott}").rtf" 2>/dev/null || true
done

# AbiWord: the pages as LibreOffice's OpenDocument text, the templates as they are.
mkdir -p "$corpus/abiword"
office --infilter="HTML (StarWriter)" --convert-to odt --outdir "$work/odt" "$corpus"/src/html/*.html
for document in "$work"/odt/*.odt "$corpus"/src/templates/*.ott; do
    name=$(basename "${document%.*}")
    timeout 120 abiword --to=rtf -o "$corpus/abiword/$name.rtf" "$document" >/dev/null 2>&1 || true
done

# The references and the peer, for every RTF file.
for producer in "${producers[@]}"; do
    find "$corpus/$producer" -name '*.rtf' -empty -delete
    mkdir -p "$corpus/reference/$producer" "$corpus/unrtf/$producer"
    office --infilter="Rich Text Format" --convert-to "txt:Text (encoded):UTF8" \
        --outdir "$corpus/reference/$producer" "$corpus/$producer"/*.rtf
    office --infilter="Rich Text Format" --convert-to "html:HTML (StarWriter)" \
        --outdir "$corpus/reference/$producer" "$corpus/$producer"/*.rtf
    # unrtf writes the pictures it finds into the current folder.
    mkdir -p "$work/pictures"
    for rtf in "$corpus/$producer"/*.rtf; do
        (cd "$work/pictures" && timeout 60 unrtf --html "$rtf") \
            >"$corpus/unrtf/$producer/$(basename "${rtf%.rtf}").html" 2>/dev/null || true
    done
done
rm -rf "$work"

for producer in "${producers[@]}"; do
    echo "$producer: $(find "$corpus/$producer" -name '*.rtf' | wc -l) RTF files"
done
