// The place search as the user types, over the whole built-in gazetteer, and its first reading.
#include "config/ortsverzeichnis.h"
#include "render/ortsdaten.h"

#include <benchmark/benchmark.h>
#include <string>

#include <QFile>

namespace {

using namespace umbrix;

// Each keystroke of a few names, short prefixes (the most hits) included.
void BM_OrtssucheTastendruck(benchmark::State& state) {
    const Ortsverzeichnis* orte = EingebauteOrte();
    if (orte == nullptr) {
        state.SkipWithError("no gazetteer");
        return;
    }
    const std::string namen[] = {"Feldkirch, AT", "Sao Paulo", "San", "Zuerich", "Springfield, US"};
    std::size_t treffer = 0;
    for (auto _ : state) {
        for (const std::string& n : namen) {
            for (std::size_t i = 1; i <= n.size(); ++i) {
                treffer += orte->Suchen(std::string_view(n).substr(0, i), 12).size();
            }
        }
    }
    benchmark::DoNotOptimize(treffer);
    std::size_t tasten = 0;
    for (const std::string& n : namen) {
        tasten += n.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tasten));
}
BENCHMARK(BM_OrtssucheTastendruck)->Unit(benchmark::kMillisecond);

// Reading the gazetteer text, which the first search pays for.
void BM_OrtsverzeichnisLesen(benchmark::State& state) {
    QFile datei(QStringLiteral(":/orte/orte.txt"));
    datei.open(QIODevice::ReadOnly);
    const QByteArray text = datei.readAll();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ortsverzeichnis::Lesen(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
    }
}
BENCHMARK(BM_OrtsverzeichnisLesen)->Unit(benchmark::kMillisecond);

} // namespace
