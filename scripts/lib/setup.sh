# Shared by scripts/run and scripts/test: installs missing Debian packages and configures a build.
set -eu

project_root=$(cd "$(dirname "$0")/.." && pwd)

# Installs the named Debian packages that are not installed yet (through sudo when not root).
install_packages() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# What building and running the editor needs: libtidy for the HTML5 check, Hunspell and its
# American English dictionary for spelling (the program loads both when first needed).
program_packages="cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core libtidy-dev libhunspell-dev hunspell-en-us"
# What the tests need besides: GoogleTest, pdftotext to read back what was printed, and the
# desktop's tools that check and read a registered desktop entry, the validators of the
# installed desktop entry, metainfo and man page, lintian for the Debian package (which the
# test makes with what $package_packages brings), and Debian's tidy to compare the HTML5 check with.
test_packages="googletest libgtest-dev poppler-utils desktop-file-utils shared-mime-info libglib2.0-bin appstream man-db lintian tidy"
# What the fuzz targets need: clang with its sanitizer and libFuzzer runtimes.
fuzz_packages="clang libclang-rt-dev"
# What the benchmarks need besides: Google Benchmark, Xlib for the window-map watch, the X server
# and window manager it watches, and tidy, the peer of the batch commands.
bench_packages="libbenchmark-dev libx11-dev xvfb xauth openbox tidy"
# What bench/rtf-corpus.sh and bench/rtf-measure.py need: the word processors that write the Rich
# Text corpus, unrtf (the peer measured beside the import) and Python for the measuring.
rtf_corpus_packages="libreoffice-writer-nogui pandoc abiword unrtf python3"
# What making the .deb needs besides: dpkg-shlibdeps, which works out the package's Depends.
package_packages="dpkg-dev file"
# What bench/realpages needs besides the documentation packages its pages come from: html5lib to
# read the pages as a browser does, and man2html to lay out man pages.
realpages_packages="python3-html5lib man2html-base man-db"
# The PNG sizes of the icon (desktop/icons), rendered from its SVG by scripts/render-icons.
icon_sizes="16 22 24 32 48 64 128 256"

# Configures and builds into the given folder with the given extra CMake options.
build() {
    folder=$1
    shift
    # ccache, when the machine has it, makes rebuilds of unchanged sources cheap.
    if command -v ccache > /dev/null; then
        set -- "$@" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    fi
    cmake -S "$project_root" -B "$project_root/$folder" "$@" > /dev/null
    cmake --build "$project_root/$folder" -j "$(nproc)"
}
