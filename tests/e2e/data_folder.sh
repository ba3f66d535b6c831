# Sourced by the end-to-end scripts: make_data_folder SRC DEST makes a fresh data
# folder that shares the pack's Images, Sounds and Font but has no Save yet.
make_data_folder() {
  local src=$1 dest=$2 part
  mkdir -p "$dest"
  for part in Images Sounds Font; do
    if [ -e "$src/$part" ]; then ln -s "$(cd "$src" && pwd)/$part" "$dest/$part"; fi
  done
  for part in "$src"/*.yrz; do
    if [ -e "$part" ]; then ln -s "$(cd "$src" && pwd)/$(basename "$part")" "$dest/$(basename "$part")"; fi
  done
}
