// Renders an SVG icon into a square PNG at build time, for the icon theme's fixed sizes:
// umbrix-symbolbild IN.svg OUT.png SIZE
#include <cstdio>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: umbrix-symbolbild IN.svg OUT.png SIZE\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int groesse = std::stoi(argv[3]);
    QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
    if (!svg.isValid() || groesse < 1 || groesse > 1024) {
        std::fprintf(stderr, "umbrix-symbolbild: cannot render %s at %s pixels\n", argv[1], argv[3]);
        return 1;
    }
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        svg.render(&maler);
    }
    if (!bild.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "umbrix-symbolbild: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
