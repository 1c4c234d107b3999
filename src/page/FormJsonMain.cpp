// Writes the form description as JSON to standard output, run by the page's
// build (web/build-page.mjs) so that the page holds the description itself
// and builds its window while its module is still compiling: the same
// description the module gives, from the same table and the same build.
#include <cstdio>
#include <string>

#include "page/FormJson.h"

int main() {
    const std::string json = borvanto::page::FormJson();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
