#include "cli/programm.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // The astro command streams many short lines; C stdio synchronisation would slow it down.
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> woerter(argv + (argc > 0 ? 1 : 0), argv + argc);
    return umbrix::UmbrixCli(woerter, std::cin, std::cout, std::cerr);
}
