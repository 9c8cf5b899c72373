/*
 * Builds the one-line texts for a place and a time zone, with words from the resource texts in the
 * given language. Coordinates print as unsigned degrees with a hemisphere letter, offsets as
 * UTC±h[:mm], and summer-time dates come from UmstellungIm for the year.
 */
#include "config/ortstexte.h"

#include "lang/monate.h"
#include "lang/ressourcen.h"
#include "lang/sprache.h"

#include <cmath>
#include <cstdio>

namespace umbrix {

namespace {

std::string Grad(double x) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.3f°", std::fabs(x));
    return puffer;
}

// "UTC+1", "UTC-3:30", "UTC".
std::string Utc(int minuten) {
    if (minuten == 0) {
        return "UTC";
    }
    const int betrag = std::abs(minuten);
    // The sign is written once and the hours and minutes come from the absolute value, e.g. -210
    // gives "UTC-3" and then ":30".
    std::string s = std::string("UTC") + (minuten < 0 ? "-" : "+") + std::to_string(betrag / 60);
    if (betrag % 60 != 0) {
        char puffer[8];
        std::snprintf(puffer, sizeof puffer, ":%02d", betrag % 60);
        s += puffer;
    }
    return s;
}

std::string Zeitpunkt(const Umstellungszeit& u, int sprache) {
    const int minuten = static_cast<int>(std::lround(u.stunden * 60));
    char zeit[16];
    // The modulo keeps the hour within 0..23, e.g. 25 hours are 1500 minutes and print as 01:00.
    std::snprintf(zeit, sizeof zeit, "%02d:%02d", ((minuten / 60) % 24 + 24) % 24,
                  ((minuten % 60) + 60) % 60);
    return std::to_string(u.tag) + (sprache == kDeutsch ? ". " : " ") +
           std::string(Monatskuerzel(u.monat, sprache)) + ' ' + zeit;
}

} // namespace

std::string OrtZeile(const Ort& o, int sprache) {
    const bool deutsch = sprache == kDeutsch;
    const char* ost = deutsch ? "O" : "E";
    return o.name + ", " + o.land + " (" + std::to_string(o.einwohner) + ' ' + Ressourcentext(957, sprache) +
           ", " + Grad(o.breite) + (o.breite >= 0 ? " N, " : " S, ") + Grad(o.laenge) + ' ' +
           (o.laenge <= 0 ? ost : "W") + ')';
}

std::string ZonenText(const Zeitzone& z, int jahr, int sprache) {
    std::string s = z.name + ": " + Ressourcentext(961, sprache) + ' ' + Utc(z.normalMinuten) + ", ";
    // With no summer offset there are no clock changes, so no dates are computed.
    if (z.sommerMinuten == 0) {
        return s + Ressourcentext(958, sprache);
    }
    return s + Ressourcentext(959, sprache) + ' ' + Utc(z.normalMinuten + z.sommerMinuten) + ": " +
           Zeitpunkt(UmstellungIm(z, jahr, true), sprache) + ' ' + Ressourcentext(960, sprache) + ' ' +
           Zeitpunkt(UmstellungIm(z, jahr, false), sprache) + ' ' + Ressourcentext(962, sprache);
}

} // namespace umbrix
