// The icon resource the window links: every rendered size is there and is an image of
// the size its name says.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int fehler = 0;
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral(":/vespera/symbol/%1x%1.png").arg(groesse);
        const QImage bild(name);
        const bool gut = !bild.isNull() && bild.width() == groesse && bild.height() == groesse;
        std::printf("%s %s\n", gut ? "ok  " : "FAIL", qPrintable(name));
        fehler += gut ? 0 : 1;
    }
    return fehler == 0 ? 0 : 1;
}
