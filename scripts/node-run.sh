#!/usr/bin/env bash
# Runs a program built for WebAssembly (its .js) under node, as Wine runs the
# Windows build's. Debian's Emscripten keeps the modules its programs load in
# /usr/share/nodejs, which a node not from Debian does not search; node 20's
# own fetch would be taken for the browser's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
exec node --no-experimental-fetch "$@"
