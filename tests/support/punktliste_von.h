// The point list a dial kind writes for a configuration, read back as rows: what the physics tests
// hold against the shadow oracle.
#pragma once

#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "support/schattenorakel.h"

#include <vector>

namespace umbrix::test {

struct Punktzeilen {
    bool gebaut = false; ///< the kind constructed the dial
    std::vector<orakel::Listenzeile> zeilen;
};

/// Every row the point list of `k` holds; messages go to `rueckfragen`.
inline Punktzeilen PunktlisteVon(const Konfig& k, Rueckfragen& rueckfragen) {
    const Konstruktion* c = KonstruktionFuer(k);
    Punktliste liste;
    Punktzeilen p;
    p.gebaut = c != nullptr && c->punkte != nullptr && c->punkte(k, {}, liste, rueckfragen);
    p.zeilen = orakel::ListeLesen(liste.Text());
    return p;
}

} // namespace umbrix::test
