// Runs the built umbrix-cli as a separate process, for end-to-end tests.
#pragma once

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace umbrix::test {

struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

inline std::string TempDatei(const char* muster) {
    std::string pfad = testing::TempDir() + muster;
    const int fd = mkstemp(pfad.data());
    if (fd >= 0) {
        close(fd);
    }
    return pfad;
}

inline std::string DateiInhalt(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

/// Runs umbrix-cli with `argumente` (passed through the shell in single quotes, so they must not
/// contain one) and `eingabe` on stdin, in the working directory `ordner` when given.
inline Lauf Starte(const std::vector<std::string>& argumente, const std::string& eingabe = "",
                   const std::string& ordner = "") {
    const std::string ein = TempDatei("umbrix_cli_ein_XXXXXX");
    const std::string err = TempDatei("umbrix_cli_err_XXXXXX");
    std::ofstream(ein, std::ios::binary) << eingabe;
    std::string befehl;
    if (!ordner.empty()) {
        befehl = "cd '" + ordner + "' && ";
    }
    befehl += "'" UMBRIX_CLI "'";
    for (const std::string& a : argumente) {
        befehl += " '" + a + "'";
    }
    befehl += " <'" + ein + "' 2>'" + err + "'";
    Lauf lauf;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) {
            lauf.aus.append(puffer, n);
        }
        const int s = pclose(p);
        lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    lauf.fehler = DateiInhalt(err);
    std::remove(ein.c_str());
    std::remove(err.c_str());
    return lauf;
}

/// Runs `befehl` in the shell; its standard output and error go to `aus`. The exit status, -1 when
/// it could not run or did not exit.
inline int Shell(const std::string& befehl, std::string& aus) {
    aus.clear();
    FILE* p = popen((befehl + " 2>&1").c_str(), "r");
    if (p == nullptr) {
        return -1;
    }
    char puffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) {
        aus.append(puffer, n);
    }
    const int s = pclose(p);
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

} // namespace umbrix::test
