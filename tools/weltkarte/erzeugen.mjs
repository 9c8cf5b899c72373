// Writes the world map of Umbrix: coastlines and national borders from Natural Earth (public domain)
// as packaged by world-atlas, in the program's line format: "> -b" before each polyline, one
// "longitude<TAB>latitude" line per point with two decimals, the coast section, then "> -b" and
// "Grenze", then the borders; CR LF line ends.
//
//   npm ci && node erzeugen.mjs AUFLOESUNG ABSTAND ZIEL
//
// AUFLOESUNG is 110m, 50m or 10m (the Natural Earth scale); ABSTAND the smallest step in degrees
// between two points kept on a line (its last point is always kept); ZIEL the text file to write. With ZIEL
// ending in a folder separator, the two map files coastUmx.dat and GrenzenUmx.dat are written there
// instead.
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { mesh } from "topojson-client";

const require = createRequire(import.meta.url);
const [aufloesung = "50m", abstandText = "0.05", ziel = "weltkarte.txt"] = process.argv.slice(2);
const abstand = Number(abstandText);
const land = JSON.parse(readFileSync(require.resolve(`world-atlas/land-${aufloesung}.json`), "utf8"));
const laender = JSON.parse(readFileSync(require.resolve(`world-atlas/countries-${aufloesung}.json`), "utf8"));

const zahl = (x) => {
  const s = (Math.round(x * 100) / 100).toFixed(2);
  return s === "-0.00" ? "0.00" : s;
};

// The polylines of a mesh as text lines; points that round to the one before are left out, and a
// polyline that keeps fewer than two points is dropped.
function abschnitt(geometrie) {
  const zeilen = [];
  for (const linie of geometrie.coordinates) {
    const punkte = [];
    let letzter = null;
    linie.forEach(([laenge, breite], i) => {
      const schritt = letzter ? Math.hypot(laenge - letzter[0], breite - letzter[1]) : Infinity;
      if (schritt < abstand && i + 1 < linie.length) return;
      const p = `${zahl(laenge)}\t${zahl(breite)}`;
      if (punkte[punkte.length - 1] !== p) punkte.push(p);
      letzter = [laenge, breite];
    });
    if (punkte.length >= 2) zeilen.push("> -b", ...punkte);
  }
  return zeilen;
}

const kueste = abschnitt(mesh(land, land.objects.land));
const grenzen = abschnitt(mesh(laender, laender.objects.countries, (a, b) => a !== b));
const text = (zeilen) => zeilen.map((z) => z + "\r\n").join("");
if (ziel.endsWith("/")) {
  writeFileSync(ziel + "coastUmx.dat", text(kueste));
  writeFileSync(ziel + "GrenzenUmx.dat", text(grenzen));
} else {
  writeFileSync(ziel, text([...kueste, "> -b", "Grenze", ...grenzen]));
}
console.error(`${aufloesung}: ${kueste.length} coast lines, ${grenzen.length} border lines`);
