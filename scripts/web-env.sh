# Sourced by the scripts that run Emscripten's tools (emcc, emconfigure,
# emcmake). Debian's python3, which Debian's Emscripten is made for, rather
# than whatever python3 comes first on the PATH; Debian's JavaScript modules,
# which those tools load, also under a node that is not Debian's.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
