// Writes the manual pages and the bash completion at build time, from the programs' own help texts and
// tables: umbrix-handbuch man-umbrix|man-cli|bash-completion VERSION DATE FILE
#include "app/programmhilfe.h"
#include "cli/cli_handbuch.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: umbrix-handbuch man-umbrix|man-cli|bash-completion VERSION DATE FILE\n";
        return 2;
    }
    const std::string was = argv[1];
    std::string text;
    if (was == "man-umbrix") {
        text = umbrix::HandbuchSeite(umbrix::UmbrixHandbuch(argv[2], argv[3]));
    } else if (was == "man-cli") {
        text = umbrix::HandbuchSeite(umbrix::CliHandbuch(argv[2], argv[3]));
    } else if (was == "bash-completion") {
        text = umbrix::CliVervollstaendigung();
    } else {
        std::cerr << "umbrix-handbuch: unknown output \"" << was << "\"\n";
        return 2;
    }
    std::ofstream datei(argv[4], std::ios::binary);
    datei << text;
    datei.close();
    if (!datei) {
        std::cerr << "umbrix-handbuch: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
