#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: prints
# nothing and touches nothing when every package is already there. A check
# that found them all leaves a stamp in build/; until this list or the package
# database changes, the next run trusts it and returns at once.
set -euo pipefail
cd "$(dirname "$0")/.."

stamp=build/.packages-checked
list_sum=$(md5sum <scripts/setup-deps.sh | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$list_sum" ] && [ ! /var/lib/dpkg/status -nt "$stamp" ]; then
  exit 0
fi

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  # localedef builds the tests' decimal-comma locale (de_DE.UTF-8) from it,
  # without root (tests/support/CommaLocale.h).
  locales
  xvfb openbox xdotool x11-utils
  # Chinese message texts ("DLL加载失败", "请选择信息") need a font with the glyphs.
  fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  # A freshly booted machine often runs its own package update at the same time:
  # wait for its lock (KV_APT_LOCK_WAIT seconds) instead of failing at once.
  wait_lock=(-o "DPkg::Lock::Timeout=${KV_APT_LOCK_WAIT:-600}")
  "${sudo_cmd[@]}" apt-get "${wait_lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
mkdir -p build
echo "$list_sum" >"$stamp"
