// The point list a dial kind writes for a configuration, read back as rows: what the physics tests
// hold against the shadow oracle.
#pragma once

#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "support/schattenorakel.h"

#include <string>
#include <vector>

namespace umbrix::test {

struct Punktzeilen {
    bool gebaut = false; ///< the kind constructed the dial
    std::vector<orakel::Listenzeile> zeilen;
};

/// Every row the point list of `k` holds; messages go to `rueckfragen`. With `alle` the rows off the
/// sheet too (the list's last column, which marks them, is dropped).
inline Punktzeilen PunktlisteVon(const Konfig& k, Rueckfragen& rueckfragen, bool alle = false) {
    const Konstruktion* c = KonstruktionFuer(k);
    Punktliste liste;
    liste.AlleZeigen(alle);
    Punktzeilen p;
    p.gebaut = c != nullptr && c->punkte != nullptr && c->punkte(k, {}, liste, rueckfragen);
    std::string text = liste.Text();
    if (alle) {
        std::string ohne;
        std::size_t anfang = 0;
        while (anfang < text.size()) {
            const std::size_t ende = text.find('\n', anfang);
            const std::string zeile =
                text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
            ohne += zeile.substr(0, zeile.rfind(',')) + "\n";
            anfang = ende == std::string::npos ? text.size() : ende + 1;
        }
        text = ohne;
    }
    p.zeilen = orakel::ListeLesen(text);
    return p;
}

} // namespace umbrix::test
